#pragma once
// Runs a test's fake clock, and the events and servers around it, until a condition holds.
#include <cstdint>
#include <functional>

#include "tests/support/fake_clock.h"

namespace app::testing {

// Takes `step` (it moves `clock` and handles the events that follow) until `done` holds; false
// once more than `maxMs` of fake time has passed, or when `step` says the run has failed.
inline bool RunClockUntil(platform::FakeClock& clock, const std::function<bool()>& done,
                          uint32_t maxMs, const std::function<bool()>& step) {
  const uint32_t start = clock.TickMs();
  while (!done()) {
    if (clock.TickMs() - start > maxMs) return false;
    if (!step()) return false;
  }
  return true;
}

}  // namespace app::testing
