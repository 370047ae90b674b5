// The reconnection's schedule and the watch on a login that is never accepted, on the session's
// state alone: its timers are only started and stopped, nothing runs them.
#include "flow/reconnect_schedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "flow/login_watch.h"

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

TEST(LoginWatch, TimesOutOnlyALoginThatWaitsTheWholeTimeOut) {
  struct Case {
    const char* name;
    bool loggedIn, loginPending, disconnectMonitor, answered;
    bool timesOut;
  } cases[] = {
      {"login going out", false, true, false, true, true},  // a new login: no answer yet
      {"connected, no answer", false, false, true, false, true},
      {"answered", false, false, true, true, false},
      {"logged in", true, true, true, false, false},
      {"nothing under way", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session::State st;
    session::LoginWatchState ws;
    st.LoggedIn = c.loggedIn;
    st.loginPending = c.loginPending;
    st.DisconnectMonitor = c.disconnectMonitor;
    ws.answered = c.answered;
    EXPECT_FALSE(LoginTimedOut(ws, st, 1000));
    EXPECT_EQ(LoginWatchRuns(ws, st), c.timesOut);
    EXPECT_FALSE(LoginTimedOut(ws, st, 1000 + ws.loginTimeoutMs - 1));
    EXPECT_EQ(LoginTimedOut(ws, st, 1000 + ws.loginTimeoutMs), c.timesOut);
  }
}

TEST(LoginWatch, StartsOverAfterATimeOutAndWhenTheWaitEnds) {
  session::State st;
  session::LoginWatchState ws;
  st.loginPending = true;
  const uint32_t limit = ws.loginTimeoutMs;
  std::vector<bool> seen;
  for (uint32_t t : {0u, limit, limit + 1, 2 * limit, 2 * limit + 1}) {
    seen.push_back(LoginTimedOut(ws, st, t));
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, true}));

  // Logged in for a while: a later wait is counted from its own start.
  st.LoggedIn = true;
  EXPECT_FALSE(LoginTimedOut(ws, st, 3 * limit));
  EXPECT_FALSE(LoginWatchRuns(ws, st));
  st.LoggedIn = false;
  EXPECT_FALSE(LoginTimedOut(ws, st, 3 * limit + 500));
  EXPECT_FALSE(LoginTimedOut(ws, st, 4 * limit));
  EXPECT_TRUE(LoginTimedOut(ws, st, 4 * limit + 500));
}

}  // namespace
}  // namespace flow
