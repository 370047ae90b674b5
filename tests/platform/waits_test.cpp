#include "platform/waits.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

using platform::FakeClock;
using platform::kMsPerDay;

// A wait that would never end throws out of the pump instead of hanging the test.
void GuardAgainstEndlessWait(FakeClock& clock) {
  clock.onPump = [&clock] {
    if (clock.pumpCount > 1000000) throw std::runtime_error("the wait never ended");
  };
}

TEST(WaitSeconds, PumpsEventsUntilMoreThanTheTimeHasPassed) {
  struct Case {
    const char* what;
    uint32_t dayMs;
    float seconds;
    uint32_t waitedMs;
  } cases[] = {
      {"noon", 12 * 3600 * 1000, 1.0f, 1010},
      {"across midnight", kMsPerDay - 300, 1.0f, 1010},
      {"starting at midnight", 0, 0.5f, 510},
      {"zero waits for one move", 1000, 0.0f, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeClock clock;
    clock.dayMs = c.dayMs;
    GuardAgainstEndlessWait(clock);
    const uint32_t t0 = clock.tickMs;
    EXPECT_NO_THROW(WaitSeconds(clock, c.seconds));
    EXPECT_EQ(clock.tickMs - t0, c.waitedMs);
    EXPECT_EQ(clock.sleptMs, 0u);
  }
}

TEST(DelayMs, PumpsEventsForTheGivenMilliseconds) {
  struct Case {
    const char* what;
    uint32_t tickMs;
    int16_t ms;
    int pumps;
  } cases[] = {
      {"plain", 5000, 100, 10},
      {"counter wraps", 0xFFFFFFFFu - 25, 100, 10},
      {"rounds up to a pump", 5000, 35, 4},
      {"zero", 5000, 0, 0},
      {"negative", 5000, -40, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeClock clock;
    clock.tickMs = c.tickMs;
    GuardAgainstEndlessWait(clock);
    EXPECT_NO_THROW(DelayMs(clock, c.ms));
    EXPECT_EQ(clock.pumpCount, c.pumps);
  }
}

TEST(SleepSeconds, BlocksWithoutHandlingEvents) {
  struct Case {
    float seconds;
    uint64_t sleptMs;
  } cases[] = {{2.0f, 2000}, {0.0016f, 2}, {0.0004f, 0}, {-1.0f, 0}};
  for (const auto& c : cases) {
    FakeClock clock;
    SleepSeconds(clock, c.seconds);
    EXPECT_EQ(clock.sleptMs, c.sleptMs) << c.seconds;
    EXPECT_EQ(clock.pumpCount, 0);
  }
}

}  // namespace
}  // namespace platform
