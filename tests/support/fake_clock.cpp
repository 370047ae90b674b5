#include "tests/support/fake_clock.h"

#include <optional>

namespace platform {

void FakeClock::Move(uint32_t ms) {
  movedMs_ += ms;
  tickMs += ms;  // wraps like the real counter
  dayMs = static_cast<uint32_t>((uint64_t{dayMs} + ms) % kMsPerDay);
}

void FakeClock::Advance(uint32_t ms) {
  const uint64_t end = movedMs_ + ms;
  while (movedMs_ < end || MsUntilNextDue() == 0u) {
    // A handler that waits moves the clock itself, maybe past the end.
    const uint64_t left = end > movedMs_ ? end - movedMs_ : 0;
    const std::optional<uint32_t> next = MsUntilNextDue();
    if (!next || *next > left) {
      // Then the ticks due at the end run, those of a timer that skips idle ticks included.
      Move(static_cast<uint32_t>(left));
      continue;
    }
    Move(*next);
    RunDueTimers();
  }
}

void FakeClock::PumpEvents() {
  ++pumpCount;
  Advance(pumpStepMs);
  if (onPump) onPump();
}

void FakeClock::Sleep(uint32_t ms) {
  sleptMs += ms;
  Move(ms);
}

}  // namespace platform
