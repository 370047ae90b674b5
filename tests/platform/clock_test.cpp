#include "platform/clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FakeClock, DayWrapsAtMidnightAndTickWrapsAt32Bits) {
  FakeClock c;
  c.dayMs = kMsPerDay - 5;
  c.tickMs = 0xFFFFFFFFu - 5;
  c.Advance(10);
  EXPECT_EQ(c.dayMs, 5u);
  EXPECT_EQ(c.tickMs, 4u);
}

TEST(FakeClock, PumpAdvancesAndCallsBack) {
  FakeClock c;
  int calls = 0;
  c.onPump = [&] { ++calls; };
  uint32_t t0 = c.TickMs();
  c.PumpEvents();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(c.TickMs() - t0, c.pumpStepMs);
}

}  // namespace
}  // namespace platform
