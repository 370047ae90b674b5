#pragma once
// Time sources and the event pump, behind one interface so that tests run on a fake clock.
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Millisecond counter that wraps at 2^32 (the system's tick counter).
  virtual uint32_t TickMs() = 0;
  // Seconds since local midnight, with a fractional part; wraps to 0 at midnight.
  virtual double SecondsOfDay() = 0;
  // Lets all pending window, timer and socket events run once.
  virtual void PumpEvents() = 0;
  // Blocks the thread; no event is handled meanwhile.
  virtual void Sleep(uint32_t ms) = 0;
};

// A clock that moves only when told. Each PumpEvents advances it by pumpStepMs and then runs
// onPump, so waits end without sleeping; Sleep advances it by the slept time.
class FakeClock : public Clock {
 public:
  uint32_t TickMs() override { return tickMs; }
  double SecondsOfDay() override { return dayMs / 1000.0; }
  void PumpEvents() override;
  void Sleep(uint32_t ms) override;

  // Moves both counters forward; the day counter wraps at midnight.
  void Advance(uint32_t ms);

  uint32_t tickMs = 0;
  uint32_t dayMs = 12 * 3600 * 1000;
  uint32_t pumpStepMs = 10;
  int pumpCount = 0;
  uint64_t sleptMs = 0;
  std::function<void()> onPump;
};

constexpr uint32_t kMsPerDay = 24u * 3600u * 1000u;

}  // namespace platform
