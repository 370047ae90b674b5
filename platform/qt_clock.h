#pragma once
#include <QTimer>

#include "platform/clock.h"

namespace platform {

// The real clock: steady milliseconds, local time of day, the Qt event loop. One single-shot
// Qt timer wakes the loop when the next timer on this clock is due, and no sooner.
class QtClock : public Clock {
 public:
  QtClock();

  uint32_t TickMs() override;
  double SecondsOfDay() override;
  void PumpEvents() override;
  void WaitForEvents(uint32_t maxMs) override;
  void Sleep(uint32_t ms) override;

 protected:
  void TimersChanged() override;

 private:
  QTimer wake_;
  uint32_t wakeAtMs_ = 0;  // when wake_ is due, while it is active
};

}  // namespace platform
