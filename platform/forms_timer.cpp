#include "platform/forms_timer.h"

namespace platform {

Timer::Timer() {
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
    if (OnTimer) OnTimer();
  });
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  Apply();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

void Timer::Tick() {
  if (enabled_ && interval_ > 0 && OnTimer) OnTimer();
}

void Timer::Apply() {
  if (enabled_ && interval_ > 0) {
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

}  // namespace platform
