#include "platform/waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "tests/support/fake_clock.h"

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

// The time each wait lets the clock sleep between events: up to the first millisecond that ends
// it, never past it (the real clock would oversleep), also across midnight and the counter's wrap.
TEST(Waits, SleepNoLongerThanTheTimeTheyHaveLeft) {
  struct SleepRecordingClock : FakeClock {
    void WaitForEvents(uint32_t maxMs) override {
      sleeps.push_back(maxMs);
      FakeClock::WaitForEvents(maxMs);
    }
    std::vector<uint32_t> sleeps;
  };
  struct Case {
    const char* what;
    uint32_t dayMs, tickMs;
    std::function<void(Clock&)> wait;
    uint32_t first, last;
  } cases[] = {
      {"seconds", 12 * 3600 * 1000, 0, [](Clock& c) { WaitSeconds(c, 1.0f); }, 1001, 1},
      {"seconds across midnight", kMsPerDay - 300, 0, [](Clock& c) { WaitSeconds(c, 1.0f); },
       1001, 1},
      {"zero seconds", 1000, 0, [](Clock& c) { WaitSeconds(c, 0.0f); }, 1, 1},
      {"milliseconds", 0, 5000, [](Clock& c) { DelayMs(c, 100); }, 100, 10},
      {"milliseconds as the counter wraps", 0, 0xFFFFFFFFu - 25, [](Clock& c) { DelayMs(c, 100); },
       100, 10},
      {"a long wait", 0, 0, [](Clock& c) { WaitForMs(c, 70000, [] { return false; }); }, 70000,
       10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SleepRecordingClock clock;
    clock.dayMs = c.dayMs;
    clock.tickMs = c.tickMs;
    GuardAgainstEndlessWait(clock);
    EXPECT_NO_THROW(c.wait(clock));
    ASSERT_FALSE(clock.sleeps.empty());
    EXPECT_EQ(clock.sleeps.front(), c.first);
    EXPECT_EQ(clock.sleeps.back(), c.last);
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
