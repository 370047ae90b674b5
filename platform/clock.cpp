#include "platform/clock.h"

namespace platform {

void FakeClock::Advance(uint32_t ms) {
  tickMs += ms;  // wraps like the real counter
  dayMs = static_cast<uint32_t>((uint64_t{dayMs} + ms) % kMsPerDay);
}

void FakeClock::PumpEvents() {
  ++pumpCount;
  Advance(pumpStepMs);
  if (onPump) onPump();
}

void FakeClock::Sleep(uint32_t ms) {
  sleptMs += ms;
  Advance(ms);
}

}  // namespace platform
