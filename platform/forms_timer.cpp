/*
 * Passes a form timer's settings to a ClockTimer, whose callback raises OnTimer. idle_ is read
 * afresh at each call, so it may be set after construction.
 */
#include "platform/forms_timer.h"

namespace platform {

Timer::Timer(Clock& clock, const char* name) : timer_(0, name) {
  timer_.Start();  // enabled, as a new timer control is
  timer_.Bind(
      clock,
      [this] {
        if (OnTimer) OnTimer();
      },
      [this] { return idle_ && idle_() ? kNoDeadline : 0; });
}

// A negative value would wrap to a huge uint32_t; -5 becomes 0 instead, which leaves Running()
// false.
void Timer::SetInterval(int ms) { timer_.SetInterval(ms > 0 ? static_cast<uint32_t>(ms) : 0); }

void Timer::SetEnabled(bool enabled) {
  if (enabled) {
    timer_.Start();
  } else {
    timer_.Stop();
  }
}

void Timer::Tick() {
  if (Running() && OnTimer) OnTimer();
}

}  // namespace platform
