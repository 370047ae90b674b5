// The reconnection's schedule on the session's state alone: its timers are only started and
// stopped, nothing runs them.
#include "flow/reconnect_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace flow {
namespace {

TEST(ReconnectSchedule, AttemptsUntilConnectedOrTheLastHasFailed) {
  struct Case {
    bool connected;
    int16_t made;
    ReconnectStep step;
  } cases[] = {
      {true, 0, ReconnectStep::kReconnected},   {true, 2001, ReconnectStep::kReconnected},
      {false, 0, ReconnectStep::kAttempt},      {false, 2000, ReconnectStep::kAttempt},
      {false, 2001, ReconnectStep::kGiveUp},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextReconnectStep(c.connected, c.made), c.step) << c.connected << " " << c.made;
  }
}

TEST(ReconnectSchedule, ASeriesWaitsThenMakes2001AttemptsAndALaterOneStartsAgain) {
  session::ReconnectState rs;
  ReconnectSchedule schedule(rs);
  schedule.Start();
  EXPECT_TRUE(rs.loaded && rs.TimerReconnect.Enabled());
  EXPECT_FALSE(rs.TimerCount.Enabled());
  schedule.WaitTick();
  EXPECT_FALSE(rs.TimerReconnect.Enabled());
  EXPECT_TRUE(rs.TimerCount.Enabled());

  int attempts = 0;
  while (schedule.AttemptTick(false) == ReconnectStep::kAttempt) ++attempts;
  EXPECT_EQ(attempts, 2001);
  EXPECT_FALSE(rs.loaded || rs.TimerReconnect.Enabled() || rs.TimerCount.Enabled());

  schedule.Start();
  EXPECT_EQ(rs.ReconnectCount, 0);
  EXPECT_EQ(schedule.AttemptTick(false), ReconnectStep::kAttempt);
  schedule.Start();  // while a series runs: no effect
  EXPECT_EQ(rs.ReconnectCount, 1);
  EXPECT_EQ(schedule.AttemptTick(true), ReconnectStep::kReconnected);
  EXPECT_FALSE(rs.loaded || rs.TimerCount.Enabled());
}

// A tick that finds the socket connected stops the attempts, but the series keeps its count while
// the relogin awaits its answer: a relogin that fails resumes it, so that a server that never
// answers still meets the give-up. An accepted relogin, or the series stopped, starts the next
// loss from 0.
TEST(ReconnectSchedule, AFailedReloginResumesItsSeriesWithTheCount) {
  const struct {
    const char* name;
    void (*between)(ReconnectSchedule&);
    int16_t countAfter;
  } cases[] = {
      {"the relogin failed", [](ReconnectSchedule&) {}, 3},
      {"the relogin accepted", [](ReconnectSchedule& s) { s.EndSeries(); }, 0},
      {"the series stopped (a leave, the hall's 22)", [](ReconnectSchedule& s) { s.Stop(); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session::ReconnectState rs;
    ReconnectSchedule schedule(rs);
    schedule.Start();
    schedule.WaitTick();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(schedule.AttemptTick(false), ReconnectStep::kAttempt);
    ASSERT_EQ(schedule.AttemptTick(true), ReconnectStep::kReconnected);
    EXPECT_FALSE(rs.loaded || rs.TimerCount.Enabled());
    c.between(schedule);
    schedule.Start();  // the link of the accepted login lost (again)
    EXPECT_EQ(rs.ReconnectCount, c.countAfter);
    EXPECT_TRUE(rs.loaded && rs.TimerReconnect.Enabled());
  }
}

// Resumed again and again, a series still ends after its 2,001st attempt.
TEST(ReconnectSchedule, ReloginsThatNeverGetAnAnswerMeetTheGiveUp) {
  session::ReconnectState rs;
  ReconnectSchedule schedule(rs);
  int attempts = 0;
  for (int round = 0; round < 3000; ++round) {
    schedule.Start();
    schedule.WaitTick();
    const ReconnectStep step = schedule.AttemptTick(false);
    if (step == ReconnectStep::kGiveUp) break;
    ASSERT_EQ(step, ReconnectStep::kAttempt);
    ++attempts;
    ASSERT_EQ(schedule.AttemptTick(true), ReconnectStep::kReconnected);  // its relogin fails
  }
  EXPECT_EQ(attempts, 2001);
  EXPECT_FALSE(rs.loaded);
}

}  // namespace
}  // namespace flow
