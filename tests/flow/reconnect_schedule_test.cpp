// The reconnection's schedule on the session's state alone: its timers are only started and
// stopped, nothing runs them.
#include "flow/reconnect_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace flow {
namespace {

// Each tick: the socket standing ends the attempts; a connect under way keeps its time; the series
// ends after its 2,001st attempt, or once it has lasted as long as those take (about 100 minutes),
// however long each attempt took.
TEST(ReconnectSchedule, AttemptsUntilConnectedOrTheSeriesIsOver) {
  constexpr uint32_t kEnd = kSeriesMs;
  static_assert(kEnd == 6006000);
  const struct {
    AttemptTickView view;
    ReconnectStep step;
  } cases[] = {
      {{.connected = true, .made = 0}, ReconnectStep::kReconnected},
      {{.connected = true, .made = 2001, .seriesMs = kEnd}, ReconnectStep::kReconnected},
      {{.made = 0}, ReconnectStep::kAttempt},
      {{.made = 2000, .seriesMs = kEnd - 1}, ReconnectStep::kAttempt},
      {{.connectUnderWay = true, .made = 1}, ReconnectStep::kWait},
      {{.made = 2001}, ReconnectStep::kGiveUp},
      {{.made = 40, .seriesMs = kEnd}, ReconnectStep::kGiveUp},
      {{.connectUnderWay = true, .made = 40, .seriesMs = kEnd}, ReconnectStep::kGiveUp},
  };
  for (const auto& c : cases) {
    const AttemptTickView& v = c.view;
    EXPECT_EQ(NextReconnectStep(v), c.step) << v.connected << v.connectUnderWay << " " << v.made
                                            << " " << v.seriesMs;
  }
}

TEST(ReconnectSchedule, ASeriesWaitsThenMakes2001AttemptsAndALaterOneStartsAgain) {
  session::ReconnectState rs;
  ReconnectSchedule schedule(rs);
  uint32_t now = 1000;
  schedule.Start(now);
  EXPECT_TRUE(rs.loaded && rs.TimerReconnect.Enabled());
  EXPECT_FALSE(rs.TimerCount.Enabled());
  schedule.WaitTick();
  EXPECT_FALSE(rs.TimerReconnect.Enabled());
  EXPECT_TRUE(rs.TimerCount.Enabled());

  int attempts = 0;
  while (schedule.AttemptTick(false, false, now += kAttemptMs) == ReconnectStep::kAttempt) {
    ++attempts;
  }
  EXPECT_EQ(attempts, 2001);
  EXPECT_FALSE(rs.loaded || rs.TimerReconnect.Enabled() || rs.TimerCount.Enabled());

  schedule.Start(now);
  EXPECT_EQ(rs.ReconnectCount, 0);
  EXPECT_EQ(schedule.AttemptTick(false, false, now + kAttemptMs), ReconnectStep::kAttempt);
  schedule.Start(now + kSeriesMs);  // while a series runs: no effect
  EXPECT_EQ(rs.ReconnectCount, 1);
  EXPECT_EQ(schedule.AttemptTick(false, false, now + 2 * kAttemptMs), ReconnectStep::kAttempt);
  EXPECT_EQ(schedule.AttemptTick(true, false, now + 3 * kAttemptMs), ReconnectStep::kReconnected);
  EXPECT_FALSE(rs.loaded || rs.TimerCount.Enabled());
}

// A tick that finds the socket connected stops the attempts, but the series keeps its count and
// time while the relogin awaits its answer: a relogin that fails resumes it, so that a server that
// never answers still meets the give-up. An accepted relogin, or the series stopped, starts the
// next loss from 0, timed from that loss.
TEST(ReconnectSchedule, AFailedReloginResumesItsSeriesWithTheCount) {
  const struct {
    const char* name;
    bool stopped;  // the relogin accepted, a leave, the hall's 22
    int16_t countAfter;
    uint32_t sinceAfter;
  } cases[] = {
      {"the relogin failed", false, 3, 0},
      {"the series stopped", true, 0, 40000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session::ReconnectState rs;
    ReconnectSchedule schedule(rs);
    schedule.Start(0);
    schedule.WaitTick();
    for (uint32_t i = 1; i <= 3; ++i) {
      ASSERT_EQ(schedule.AttemptTick(false, false, i * kAttemptMs), ReconnectStep::kAttempt);
    }
    ASSERT_EQ(schedule.AttemptTick(true, false, 12000), ReconnectStep::kReconnected);
    EXPECT_FALSE(rs.loaded || rs.TimerCount.Enabled());
    if (c.stopped) schedule.Stop();
    schedule.Start(40000);  // the link of the accepted login lost (again)
    EXPECT_EQ(rs.ReconnectCount, c.countAfter);
    EXPECT_EQ(rs.seriesSinceMs, c.sinceAfter);
    EXPECT_TRUE(rs.loaded && rs.TimerReconnect.Enabled());
  }
}

// A relogin accepted before a tick found the socket standing leaves no controller behind: a loss
// right after starts a series of its own, its first attempt a whole wait and tick later.
TEST(ReconnectSchedule, ALossRightAfterAnAcceptedReloginStartsItsOwnSeries) {
  session::ReconnectState rs;
  ReconnectSchedule schedule(rs);
  schedule.Start(0);
  schedule.WaitTick();
  for (uint32_t i = 1; i <= 5; ++i) schedule.AttemptTick(false, false, i * kAttemptMs);
  schedule.Stop();  // the relogin accepted
  EXPECT_FALSE(rs.loaded || rs.TimerReconnect.Enabled() || rs.TimerCount.Enabled());
  schedule.Start(15200);
  EXPECT_EQ(rs.ReconnectCount, 0);
  EXPECT_EQ(rs.seriesSinceMs, 15200u);
  EXPECT_TRUE(rs.TimerReconnect.Enabled());
  EXPECT_FALSE(rs.TimerCount.Enabled());
}

// Resumed again and again, a series still ends after its 2,001st attempt where each fails at once,
// and about 100 minutes after the loss where each relogin waits its 30 s for no answer.
TEST(ReconnectSchedule, ReloginsThatNeverGetAnAnswerMeetTheGiveUp) {
  const struct {
    const char* name;
    uint32_t attemptMs;  // from one attempt to the tick after its failure
    int attempts;
  } cases[] = {
      {"each fails at once", kAttemptMs, 2001},
      {"each waits 30 s for its answer", 33000, 181},  // the 182nd would begin at kSeriesMs
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session::ReconnectState rs;
    ReconnectSchedule schedule(rs);
    uint32_t now = 0;
    int attempts = 0;
    for (int round = 0; round < 3000; ++round) {
      schedule.Start(now);
      schedule.WaitTick();
      now += c.attemptMs;
      const ReconnectStep step = schedule.AttemptTick(false, false, now);
      if (step == ReconnectStep::kGiveUp) break;
      ASSERT_EQ(step, ReconnectStep::kAttempt);
      ++attempts;
      // its relogin fails
      ASSERT_EQ(schedule.AttemptTick(true, false, now + 1), ReconnectStep::kReconnected);
    }
    EXPECT_EQ(attempts, c.attempts);
    EXPECT_GE(now, kSeriesMs);
    EXPECT_LT(now, kSeriesMs + c.attemptMs);
    EXPECT_FALSE(rs.loaded);
  }
}

}  // namespace
}  // namespace flow
