#include "platform/qt_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace platform {

QtClock::QtClock() {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);  // a tick that wakes early would only wake again
  QObject::connect(&wake_, &QTimer::timeout, &wake_, [this] { RunDueTimers(); });
  // Work for a timer that skips idle ticks comes with events (a record, a click) that touch no
  // timer: the wake-up is planned again each time the event loop is about to sleep.
  if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance()) {
    QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, &wake_,
                     [this] { Changed(); });
  }
}

uint32_t QtClock::TickMs() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

double QtClock::SecondsOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// A wait inside a timer's handler pumps here, and the wake-up timer is only set again once the
// outermost handler returns: the clock's due timers run from here too, as from the wake-up.
void QtClock::PumpEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  RunDueTimers();
}

// Inside a timer's handler the wake-up timer is not set again, so the sleep is bounded by the
// clock's next due timer here.
void QtClock::WaitForEvents(uint32_t maxMs) {
  const std::optional<uint32_t> next = MsUntilNextDue();
  const uint32_t ms = std::min(next.value_or(maxMs), maxMs);
  if (ms > 0) {
    QTimer bound;
    if (ms < kNoDeadline) {
      bound.setSingleShot(true);
      bound.setTimerType(Qt::PreciseTimer);
      bound.start(static_cast<int>(std::min<uint32_t>(ms, std::numeric_limits<int>::max())));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  PumpEvents();
}

void QtClock::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void QtClock::TimersChanged() {
  const std::optional<uint32_t> next = MsUntilNextDue();
  if (!next) {
    wake_.stop();
    return;
  }
  const uint32_t at = TickMs() + *next;
  if (wake_.isActive() && at == wakeAtMs_) return;  // already set for that moment
  wakeAtMs_ = at;
  wake_.start(static_cast<int>(*next));
}

}  // namespace platform
