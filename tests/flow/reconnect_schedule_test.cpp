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

}  // namespace
}  // namespace flow
