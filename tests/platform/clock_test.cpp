#include "platform/clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/fake_clock.h"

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

// Timers record "name@ms" each time they fire.
struct Fired {
  std::vector<std::string> log;
  std::function<void()> Mark(FakeClock& c, const char* name) {
    return
        [this, &c, name] { log.push_back(std::string(name) + "@" + std::to_string(c.TickMs())); };
  }
};

TEST(ClockTimers, AdvanceFiresDueTimersInTimeOrderEachAtItsTime) {
  FakeClock c;
  Fired f;
  ClockTimer bong(50), keepAlive(120), off(10);
  bong.Bind(c, f.Mark(c, "bong"));
  keepAlive.Bind(c, f.Mark(c, "keep"));
  off.Bind(c, f.Mark(c, "off"));
  bong.Start();
  keepAlive.Start();
  c.Advance(250);
  EXPECT_EQ(f.log, (std::vector<std::string>{"bong@50", "bong@100", "keep@120", "bong@150",
                                             "bong@200", "keep@240", "bong@250"}));
  EXPECT_EQ(c.MsUntilNextDue(), 50u);
}

TEST(ClockTimers, TiesFireInBindingOrderAndStopAndIntervalRestartTheCount) {
  FakeClock c;
  Fired f;
  ClockTimer a(100), b(100);
  a.Bind(c, f.Mark(c, "a"));
  b.Bind(c, f.Mark(c, "b"));
  b.Start();
  a.Start();
  c.Advance(100);
  EXPECT_EQ(f.log, (std::vector<std::string>{"a@100", "b@100"}));
  c.Advance(30);
  a.SetInterval(100);  // due again 100 ms from now
  b.Stop();
  c.Advance(170);
  EXPECT_EQ(f.log.back(), "a@230");
  EXPECT_EQ(f.log.size(), 3u);
  EXPECT_EQ(b.Stops(), 1u);
  ClockTimer unbound(10);
  unbound.Start();  // keeps its settings, runs nothing
  c.Advance(100);
  EXPECT_TRUE(unbound.Enabled());
}

TEST(ClockTimers, AHandlerThatWaitsLetsOtherTimersRunButIsNotEnteredAgain) {
  FakeClock c;
  Fired f;
  ClockTimer loop(50), other(30);
  int entered = 0;
  loop.Bind(c, [&] {
    ++entered;
    f.log.push_back("loop@" + std::to_string(c.TickMs()));
    if (entered == 1) {
      for (int i = 0; i < 10; ++i) c.PumpEvents();  // a 100 ms wait with events running
    }
  });
  other.Bind(c, f.Mark(c, "other"));
  loop.Start();
  other.Start();
  c.Advance(50);
  // The wait ran from 50 to 150: the other timer fired inside it, the loop did not; overdue
  // since 100, the loop runs again as soon as its handler has returned.
  EXPECT_EQ(f.log, (std::vector<std::string>{"other@30", "loop@50", "other@60", "other@90",
                                             "other@120", "other@150", "loop@150"}));
  EXPECT_EQ(c.TickMs(), 150u);
}

// A loop on a 50 ms timer that does one unit of its work a tick, fed by two other timers (one
// bound before it, one after, each now and then due at the same moment as a tick) and by the
// test between its steps. Skipping the idle ticks must change nothing but the idle calls.
struct FedLoop {
  FakeClock c;
  ClockTimer before{130}, loop{50}, after{200};
  int pending = 0;
  int calls = 0;
  std::vector<uint32_t> worked;  // when a tick did a unit

  explicit FedLoop(bool skips) {
    before.Bind(c, [this] { pending += c.TickMs() % 3 == 0 ? 2 : 0; });
    loop.Bind(
        c,
        [this] {
          ++calls;
          if (pending > 0) {
            --pending;
            worked.push_back(c.TickMs());
          }
        },
        skips ? std::function<uint32_t()>([this] { return pending > 0 ? 0u : kNoDeadline; })
              : nullptr);
    after.Bind(c, [this] { pending += c.TickMs() % 400 == 0 ? 1 : 0; });
    before.Start();
    loop.Start();
    after.Start();
  }
  void Run() {
    // Steps that end on a tick, between ticks and on a feeder's time; work from outside.
    for (uint32_t step : {50u, 1234u, 7u, 43u, 650u, 1000u, 1u, 49u, 3000u}) {
      c.Advance(step);
      pending += step % 2;
    }
  }
};

TEST(ClockTimers, ATimerThatSkipsIdleTicksRunsItsWorkAsIfEveryTickHadRun) {
  FedLoop everyTick(false), skipping(true);
  everyTick.Run();
  skipping.Run();
  ASSERT_GT(everyTick.worked.size(), 10u);
  EXPECT_EQ(skipping.worked, everyTick.worked);
  EXPECT_EQ(skipping.c.TickMs(), everyTick.c.TickMs());
  EXPECT_EQ(skipping.calls, static_cast<int>(skipping.worked.size()));
  EXPECT_GT(everyTick.calls, skipping.calls);
}

TEST(ClockTimers, AnIdleTimerWakesTheClockOnlyForItsNextWork) {
  FakeClock c;
  ClockTimer loop(50);
  std::optional<uint32_t> workAt;  // none in sight
  std::vector<uint32_t> ticks;
  loop.Bind(
      c, [&] { ticks.push_back(c.TickMs()); },
      [&] {
        if (!workAt) return kNoDeadline;
        return *workAt > c.TickMs() ? *workAt - c.TickMs() : 0u;
      });
  loop.Start();
  c.Advance(1000);
  EXPECT_TRUE(ticks.empty());
  EXPECT_FALSE(c.MsUntilNextDue());  // the clock may sleep for good
  // The first tick at or after it comes at 1350.
  workAt = 1320;
  EXPECT_EQ(c.MsUntilNextDue(), 350u);
  c.Advance(400);
  EXPECT_EQ(ticks, (std::vector<uint32_t>{1350, 1400}));
  loop.Stop();
  loop.Start();  // a new cadence from 1400
  workAt = 1410;
  c.Advance(100);
  EXPECT_EQ(ticks, (std::vector<uint32_t>{1350, 1400, 1450, 1500}));
}

// A count of ticks from now ends at the n-th tick to come on the timer's cadence, whether it
// sleeps through the ticks between or not; inside a tick, that tick is past.
TEST(ClockTimers, TheNthTickToComeIsOnTheCadence) {
  FakeClock c;
  ClockTimer loop(50);
  bool work = false;
  uint32_t seenInTick = 0;
  loop.Bind(
      c,
      [&] {
        work = false;
        seenInTick = loop.NthTickMs(1);
      },
      [&] { return Work{work ? 0 : kNoDeadline}; });
  loop.Start();     // its cadence: 50, 100, ...
  c.Advance(1020);  // asleep, its idle ticks gone by
  EXPECT_EQ(loop.NthTickMs(1), 1050u);
  EXPECT_EQ(loop.NthTickMs(8), 1400u);
  work = true;
  c.Advance(30);
  EXPECT_EQ(seenInTick, 1100u);
}

// The wake log has a line for each timer that fires, with what a skipping timer has to do, and
// none for the ticks that go by.
TEST(ClockTimers, TheWakeLogNamesEachTimerThatFiresAndItsWork) {
  FakeClock c;
  std::vector<std::string> log;
  c.SetWakeLog([&](const std::string& line) { log.push_back(line); });
  ClockTimer loop(50, "loop"), keepAlive(120, "keep-alive");
  const char* work = nullptr;  // none in sight
  loop.Bind(
      c, [] {},
      [&] {
        return work ? Work{0, work} : Work{kNoDeadline};
      });
  keepAlive.Bind(c, [] {});
  loop.Start();
  keepAlive.Start();
  c.Advance(130);
  work = "a record";
  c.Advance(20);
  work = nullptr;
  c.Advance(100);
  EXPECT_EQ(log,
            (std::vector<std::string>{"120 keep-alive", "150 loop: a record", "240 keep-alive"}));
}

TEST(ClockTimers, SleepRunsNothingAndAHandlerMayDestroyItsTimer) {
  FakeClock c;
  int ticks = 0;
  auto t = std::make_unique<ClockTimer>(10);
  t->Bind(c, [&] {
    ++ticks;
    t.reset();
  });
  t->Start();
  c.Sleep(100);
  EXPECT_EQ(ticks, 0);
  c.Advance(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(c.MsUntilNextDue());
  c.Advance(100);
  EXPECT_EQ(ticks, 1);
}

TEST(ClockTimers, ATimerOutlivingItsClockIsLeftUnbound) {
  ClockTimer t(10);
  {
    FakeClock c;
    t.Bind(c, [] {});
    t.Start();
  }
  t.Stop();
  t.Start();
  EXPECT_TRUE(t.Enabled());
}

}  // namespace
}  // namespace platform
