// The tournament clock on the fake clock: its steps, the countdowns, the automatic sign-up,
// the button's captions, the refresh cooldown and the time requests; times across midnight.
#include "tournament/match_clock.h"

#include <gtest/gtest.h>

#include "tests/tournament/match_fixture.h"
#include "tournament/session_list.h"

namespace tournament {
namespace {

using testing::At;

class MatchClockTest : public testing::MatchFixture {
 protected:
  // The list ready with the given matches, and the server's time received now.
  void Start(const std::vector<Row>& rows, int32_t serverTime,
             const std::vector<OwnSignUp>& own = {}) {
    Open(rows, own);
    t.OnServerTime({serverTime});
    view.calls.clear();
  }
  // The main loop's tick, ms after the last one.
  void Tick(uint32_t ms = 50, bool online = true) {
    clock.Advance(ms);
    t.PerTick(clock.tickMs, online);
  }
  int Passes() const {
    int n = 0;
    for (const std::string& c : view.calls) n += c.starts_with("SetServerClock");
    return n;
  }
  std::vector<int32_t> SignUpsSent() {
    std::vector<int32_t> ids;
    for (const auto& [cmd, id] : Sent()) {
      if (cmd == 72) ids.push_back(id);
    }
    return ids;
  }
};

TEST(SecondsLeft, ToTheStartOrTheEnd) {
  const struct {
    uint8_t CPstate;
    int64_t span;
    int64_t left;
  } cases[] = {
      {0, -20, 20}, {0, 0, 0},   {0, 5, 3},    // not started: 3 once the start has passed
      {1, 0, 100},  {1, 100, 0}, {1, 101, 3},  // running: to the end of its 100 seconds
      {1, -1, 3},   {2, -5, 5},  {2, 40, 60},  // other states: to the start, to the end,
      {2, 130, 30}, {9, 100, 0},               // or since the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SecondsLeft(c.CPstate, c.span, 100), c.left) << int(c.CPstate) << " " << c.span;
  }
}

// The first tick after the server's time runs a pass; then one pass a whole second, whatever
// tick the time came at.
TEST_F(MatchClockTest, OnePassAtOnceThenOneASecond) {
  Start({{101, At(20, 0, 0)}}, At(23, 59, 50));
  t.PerTick(clock.tickMs, true);  // the same millisecond as the server's time
  EXPECT_EQ(Passes(), 1);
  EXPECT_EQ(view.serverClock, "2026-01-01 23:59:50");
  for (int i = 0; i < 19; ++i) Tick();
  EXPECT_EQ(Passes(), 1);
  Tick();
  EXPECT_EQ(Passes(), 2);
  EXPECT_EQ(view.serverClock, "2026-01-01 23:59:51");
  Tick(1999);
  EXPECT_EQ(st.ServerTime, At(23, 59, 52));
  Tick(1);  // the part below the second was kept
  EXPECT_EQ(st.ServerTime, At(23, 59, 53));
  EXPECT_EQ(view.serverClock, "2026-01-01 23:59:53");
}

// The main loop sleeps until the next pass: due at once after the server's time, then at each
// whole second; none offline or without a list.
TEST_F(MatchClockTest, TheNextPassIsDueAtItsSecond) {
  Start({{101, At(20, 0, 0)}}, At(12, 0, 0));
  EXPECT_EQ(MsUntilClockPass(st, clock.tickMs, true), 0u);
  EXPECT_EQ(MsUntilClockPass(st, clock.tickMs, false), platform::kNoDeadline);
  t.PerTick(clock.tickMs, true);
  Tick(300);
  EXPECT_EQ(MsUntilClockPass(st, clock.tickMs, true), 700u);
  Tick(699);
  EXPECT_EQ(Passes(), 1);
  Tick(1);
  EXPECT_EQ(Passes(), 2);
  EXPECT_EQ(MsUntilClockPass(st, clock.tickMs, true), 1000u);
  st.MatchUIReady = false;
  EXPECT_EQ(MsUntilClockPass(st, clock.tickMs, true), platform::kNoDeadline);
}

TEST_F(MatchClockTest, StepsOf1049MsLoseNoTime) {
  Start({{101, At(20, 0, 0)}}, At(12, 0, 0));
  for (int i = 0; i < 100; ++i) Tick(1049);
  EXPECT_EQ(st.ServerTime, At(12, 0, 0) + 104);
}

TEST_F(MatchClockTest, TheLargestTimeAServerSendsMovesOnPastIt) {
  Start({{101, At(20, 0, 0)}}, 0x7fffffff);
  Tick();
  EXPECT_EQ(view.serverClock, "2038-01-19 03:14:07");
  Tick(1000);
  EXPECT_EQ(st.ServerTime, int64_t{1} << 31);
  EXPECT_EQ(view.serverClock, "2038-01-19 03:14:08");
}

TEST_F(MatchClockTest, NothingRunsOfflineOrWithoutAList) {
  Start({{101, At(20, 0, 0)}}, At(12, 0, 0));
  Tick(5000, false);
  EXPECT_EQ(Passes(), 0);
  Tick(50);  // back online: every whole second at once
  EXPECT_EQ(st.ServerTime, At(12, 0, 5));
  st.MatchUIReady = false;
  Tick(5000);
  EXPECT_EQ(st.ServerTime, At(12, 0, 5));
  // A server time while the tournament is closed is dropped.
  st.MatchOpen = false;
  t.OnServerTime({At(13, 0, 0)});
  EXPECT_EQ(st.ServerTime, At(12, 0, 5));
}

TEST_F(MatchClockTest, AutomaticSignUpInsideTheWindow) {
  const int32_t now = At(12, 0, 0);
  const struct {
    const char* name;
    int32_t startsIn;
    bool signedUp, running, tickSet;
    bool sent;
  } cases[] = {
      {"exactly the window", 30, false, false, false, true},
      {"the window + 1", 31, false, false, false, false},
      {"starting now", 0, false, false, false, false},
      {"started", -5, false, false, false, false},
      {"a request out", 10, false, false, true, false},
      {"signed up", 10, true, false, false, false},
      {"running", 10, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start({{101, now + c.startsIn}}, now);
    t.OnAutoSignUpWindow({30});
    Match(1).Signed = c.signedUp;
    Match(1).CPstate = c.running;
    if (c.tickSet) Match(1).tick = 0;
    Sent();
    Tick();
    EXPECT_EQ(SignUpsSent(), c.sent ? std::vector<int32_t>{101} : std::vector<int32_t>{});
    if (c.sent) {
      EXPECT_EQ(Match(1).tick, clock.tickMs);
      Tick(1000);
      EXPECT_TRUE(SignUpsSent().empty());  // once only
    }
  }
}

TEST_F(MatchClockTest, TwoSessionsInOnePassAreBothSignedUp) {
  Start({{101, At(12, 0, 20)}, {102, At(12, 0, 25)}, {101, At(12, 5, 0)}}, At(12, 0, 0));
  t.OnAutoSignUpWindow({30});
  Sent();
  Tick();
  EXPECT_EQ(SignUpsSent(), (std::vector<int32_t>{101, 102}));
  t.OnAutoSignUpWindow({0});  // off
  Match(3).StratTimeNum = At(12, 0, 40);
  Tick(1000);
  EXPECT_TRUE(SignUpsSent().empty());
}

// Times are compared as moments, not as times of day.
TEST_F(MatchClockTest, AcrossMidnight) {
  // 23:59:50, a session at 00:00:10 the next day, a window of 30 seconds.
  Start({{101, At(0, 0, 10, 1)}}, At(23, 59, 50));
  t.OnAutoSignUpWindow({30});
  Sent();
  Tick();
  EXPECT_EQ(SignUpsSent(), std::vector<int32_t>{101});
  EXPECT_EQ(Shown(1).secondsLeft, 20);

  // A session from 23:59:00 for two minutes, at 00:00:30: 30 seconds left.
  Start({{101, At(23, 59, 0)}}, At(0, 0, 30, 1), {{101, At(23, 59, 0), 2}});
  Tick();
  EXPECT_EQ(Shown(1).secondsLeft, 3600 - 90);
  Match(1).duration = 120;
  splitMatchInfo(st);
  Tick(1000);
  EXPECT_EQ(Shown(1).secondsLeft, 29);
  EXPECT_EQ(view.matchBar, (MatchBarText{false, "00:00:29", "0"}));

  // 12:00 today and 12:00 tomorrow are two sessions: tomorrow's is a day away.
  Start({{101, At(12, 0, 0, 1)}}, At(11, 59, 0));
  Tick();
  EXPECT_EQ(Shown(1).secondsLeft, 86400 + 60);
}

TEST_F(MatchClockTest, TheTournamentBarOfASignedUpSession) {
  const struct {
    uint8_t CPstate;
    MatchBarText bar;
  } cases[] = {{0, {true, "", "5"}}, {1, {false, "00:59:50", "5"}}, {2, {true, "", ""}}};
  for (const auto& c : cases) {
    Start({{101, At(12, 0, 0)}}, At(12, 0, 10), {{101, At(12, 0, 0), 0}});
    st.CurMatchShow[0].CPstate = c.CPstate;
    st.CurMatchShow[0].count = 5;
    Tick();
    EXPECT_EQ(view.matchBar, c.bar) << int(c.CPstate);
  }
}

// Playing: the minutes left round up, and never below one.
TEST_F(MatchClockTest, CaptionsWhilePlaying) {
  const struct {
    int32_t secondsLeft;
    const char* caption;
  } cases[] = {{61, "剩2分结束"}, {60, "剩1分结束"}, {0, "剩1分结束"}, {-30, "剩1分结束"}};
  for (const auto& c : cases) {
    Start({{101, At(12, 0, 0), 3600}}, At(13, 0, 0) - c.secondsLeft, {{101, At(12, 0, 0), 2}});
    Match(1).score = 42;
    Match(1).Place = 3;
    Tick();
    EXPECT_EQ(st.matchBtnCaptions, (std::vector<std::string>{"摞对快乐赛", "42积分", "第3名",
                                                             c.caption, "点击查看排名"}))
        << c.secondsLeft;
    EXPECT_EQ(view.matchCaption, "摞对快乐赛");  // a new set starts at its first caption
  }
}

TEST_F(MatchClockTest, CaptionsWhileSignedUp) {
  Start({{101, At(12, 10, 0)}}, At(12, 0, 1), {{101, At(12, 10, 0), 0}});
  Match(1).count = 8;
  Tick();
  EXPECT_EQ(st.matchBtnCaptions,
            (std::vector<std::string>{"摞对快乐赛", "8人已报名", "剩10分开始", "点击查看详细"}));
}

// Without a sign-up the featured set is built once and turns every 14.5 seconds.
TEST_F(MatchClockTest, TheFeaturedCaptionsTurn) {
  Start({{101, At(20, 0, 0)}}, At(12, 0, 0));
  Tick();
  const std::vector<std::string> set = {"摞对快乐赛", "1000金...", "点击报名"};
  EXPECT_EQ(st.matchBtnCaptions, set);
  std::vector<std::string> shown = {view.matchCaption};
  st.featuredMatchName = "别的";
  for (int s = 0; s < 45; ++s) {
    Tick(1000);
    if (shown.back() != view.matchCaption) shown.push_back(view.matchCaption);
  }
  EXPECT_EQ(st.matchBtnCaptions, set);  // kept as built
  EXPECT_EQ(shown, (std::vector<std::string>{"摞对快乐赛", "1000金...", "点击报名", "摞对快乐赛"}));

  // A first match type without a prize text is "rich in prizes"; a disabled button turns not.
  Start({{101, At(20, 0, 0)}}, At(12, 0, 0));
  st.matchBtnCaptions = {""};
  st.AllMatch[0].prizeTable[0].prizeText = "  ";
  Tick();
  EXPECT_EQ(st.matchBtnCaptions[1], "奖励丰富");
  view.matchButtonEnabled = false;
  view.calls.clear();
  Tick(20000);
  EXPECT_FALSE(view.Called("SetMatchButtonCaption"));
}

// The refresh button of the ranking panel comes back 15.5 seconds after a request.
TEST_F(MatchClockTest, TheRefreshCooldown) {
  for (uint32_t waited : {15499u, 15500u}) {
    Start({{101, At(20, 0, 0)}}, At(12, 0, 0));
    Tick();
    view.sortPanelVisible = view.refreshShown = true;
    view.refreshEnabled = false;
    st.rankRefreshTick = clock.tickMs + 1000 - waited;
    Tick(1000);
    EXPECT_EQ(view.refreshEnabled, waited >= 15500) << waited;
    EXPECT_EQ(st.rankRefreshTick.has_value(), waited < 15500) << waited;
  }
}

TEST_F(MatchClockTest, TheRankingPanelsTimeLeft) {
  Start({{101, At(12, 0, 0), 100}}, At(12, 0, 40), {{101, At(12, 0, 0), 2}});
  view.sortPanelVisible = true;
  st.panel.sortMatchId = 101;
  Tick();
  EXPECT_EQ(view.sortTimeLeft, "还有1分");
  Tick(70000);  // 10 seconds past the end
  EXPECT_EQ(view.sortTimeLeft, std::nullopt);
  EXPECT_EQ(Shown(1).secondsLeft, 3);
}

TEST_F(MatchClockTest, TheListsRowsAndTheDetailView) {
  Start({{101, At(12, 0, 0), 100}, {102, At(12, 5, 0)}}, At(12, 0, 40), {{101, At(12, 0, 0), 2}});
  Match(1).count = 4;
  splitMatchInfo(st);
  ShowPanel(1);
  Tick();
  EXPECT_EQ(view.rowLeft[0], "距离结束时间：1分");
  EXPECT_EQ(view.rowNum[0], "4人已报名");
  EXPECT_EQ(view.rowLeft[1], "距离开赛时间：4分20秒");
  EXPECT_EQ(view.detailTimeLeft, "剩余时间：1分");
  st.CurMatchShow[1].CPstate = 7;
  Tick(1000);
  EXPECT_EQ(view.rowLeft[1], "");
  st.panel.rowShown[1] = false;
  Tick(1000);
  EXPECT_EQ(view.rowLeft[1], "已结束");
}

// With the detail view open the clock is asked for again every three minutes; a request that
// got no answer is sent again after 30 seconds. With the view closed it is never asked.
TEST_F(MatchClockTest, TimeRequests) {
  Start({{101, At(20, 0, 0)}}, At(12, 0, 0));
  const auto timeRequests = [this] {
    int n = 0;
    for (const auto& [cmd, id] : Sent()) n += cmd == 81;
    return n;
  };
  Tick(200000);
  EXPECT_EQ(timeRequests(), 0);
  view.listPanelVisible = true;
  Tick(1000);
  EXPECT_EQ(timeRequests(), 1);
  Tick(29000);
  EXPECT_EQ(timeRequests(), 0);
  Tick(1000);  // 30 seconds without an answer
  EXPECT_EQ(timeRequests(), 1);
  t.OnServerTime({At(12, 4, 0)});
  Tick(179000);
  EXPECT_EQ(timeRequests(), 0);
  Tick(2000);
  EXPECT_EQ(timeRequests(), 1);
}

}  // namespace
}  // namespace tournament
