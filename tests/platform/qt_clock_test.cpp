// The real clock's pump, on a counter the test moves: a wait inside a timer's handler still
// runs the clock's other timers.
#include "platform/qt_clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class SteppedQtClock : public QtClock {
 public:
  uint32_t TickMs() override { return ms; }
  uint32_t ms = 0;
};

TEST(QtClock, AWaitInsideATimersHandlerLetsTheOtherTimersRun) {
  SteppedQtClock clock;
  ClockTimer outer(50), inner(20);
  int innerTicks = 0;
  inner.Bind(clock, [&] { ++innerTicks; });
  outer.Bind(clock, [&] {
    outer.Stop();
    inner.Start();
    // An animation's wait: the time moves and events are pumped until the other timer ticked.
    while (innerTicks < 2 && clock.ms < 1000) {
      clock.ms += 10;
      clock.PumpEvents();
    }
  });
  outer.Start();
  clock.ms = 50;
  clock.RunDueTimers();  // as the wake-up does
  EXPECT_EQ(innerTicks, 2);
  EXPECT_EQ(clock.ms, 90u);
}

}  // namespace
}  // namespace platform
