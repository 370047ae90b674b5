// The real clock's pump, on a counter the test moves: a wait inside a timer's handler still
// runs the clock's other timers. The waits on the real clock: they sleep between events instead
// of spinning, and still run timers and posted events on time.
#include "platform/qt_clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/waits.h"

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

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs `f` on the event loop, as a posted event.
void Post(std::function<void()> f) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

TEST(QtClockWait, SleepsUntilItsDeadlineWhileTimersAndPostedEventsRun) {
  QtClock clock;
  ClockTimer ticker(100), poster(50);
  int ticks = 0;
  uint32_t postedAt = 0;
  ticker.Bind(clock, [&] { ++ticks; });
  poster.Bind(clock, [&] {
    poster.Stop();
    Post([&] { postedAt = clock.TickMs(); });
  });
  ticker.Start();
  poster.Start();
  const uint32_t start = clock.TickMs();
  const double cpu = CpuMs();
  DelayMs(clock, 1000);
  const uint32_t waited = clock.TickMs() - start;
  EXPECT_LT(CpuMs() - cpu, 50.0);  // a spinning wait burns the whole second
  EXPECT_GE(ticks, 1);
  EXPECT_GE(postedAt - start, 50u);
  EXPECT_LT(postedAt - start, 1000u);
  EXPECT_GE(waited, 1000u);
  EXPECT_LT(waited, 3000u);
}

// The wake-up timer is not set again while a timer's handler runs: the wait inside it must still
// wake for the clock's other timers, and end on the event that makes it done.
TEST(QtClockWait, AWaitInsideATimersHandlerWakesForTheOtherTimersAndEvents) {
  QtClock clock;
  ClockTimer outer(1), inner(30);
  bool done = false, ended = false;
  uint32_t waited = 0;
  inner.Bind(clock, [&] {
    inner.Stop();
    Post([&] { done = true; });
  });
  outer.Bind(clock, [&] {
    outer.Stop();
    inner.Start();
    const uint32_t start = clock.TickMs();
    // A guard of 2 s, so that a wait that does not wake fails instead of hanging.
    EXPECT_TRUE(WaitUntil(
        clock, [&] { return done; }, [] { return false; }, [&] { return 2000u; }));
    waited = clock.TickMs() - start;
    ended = true;
  });
  outer.Start();
  while (!ended) clock.WaitForEvents(kNoDeadline);
  EXPECT_GE(waited, 30u);
  EXPECT_LT(waited, 2000u);
}

// Work for a timer that skips idle ticks comes with an event that touches none of the clock's
// timers: the wake-up is planned again before the event loop sleeps. Idle, it costs no call.
TEST(QtClockWait, AnIdleTimerSleepsUntilAnEventGivesItWork) {
  QtClock clock;
  ClockTimer loop(20);
  bool work = false;
  int calls = 0;
  QEventLoop events;
  loop.Bind(
      clock,
      [&] {
        ++calls;
        if (work) events.exit(0);
      },
      [&] { return work ? 0u : kNoDeadline; });
  loop.Start();
  // A plain Qt timer, not the clock's, gives the work; a lost wake-up fails at the guard.
  QTimer::singleShot(200, [&] { work = true; });
  QTimer::singleShot(3000, &events, [&] { events.exit(1); });
  const uint32_t start = clock.TickMs();
  EXPECT_EQ(events.exec(), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_GE(clock.TickMs() - start, 200u);
  EXPECT_LT(clock.TickMs() - start, 2000u);
}

}  // namespace
}  // namespace platform
