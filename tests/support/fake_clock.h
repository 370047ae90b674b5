#pragma once
// A clock that moves only when told. Advance fires the timers that fall due on the way, in time
// order, each at its own due time. Each PumpEvents advances by pumpStepMs and then runs onPump,
// so waits end without sleeping; a WaitForEvents is one PumpEvents. Sleep moves the time
// without running anything.
#include <cstdint>
#include <functional>

#include "platform/clock.h"

namespace platform {

class FakeClock : public Clock {
 public:
  uint32_t TickMs() override { return tickMs; }
  double SecondsOfDay() override { return dayMs / 1000.0; }
  void PumpEvents() override;
  void WaitForEvents(uint32_t) override { PumpEvents(); }
  void Sleep(uint32_t ms) override;

  // Moves both counters forward, firing due timers on the way; the day wraps at midnight.
  void Advance(uint32_t ms);

  uint32_t tickMs = 0;
  uint32_t dayMs = 12 * 3600 * 1000;
  uint32_t pumpStepMs = 10;
  int pumpCount = 0;
  uint64_t sleptMs = 0;
  std::function<void()> onPump;

 private:
  void Move(uint32_t ms);
  uint64_t movedMs_ = 0;
};

}  // namespace platform
