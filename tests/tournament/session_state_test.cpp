// Sessions that start, end or end quietly.
#include "tournament/session_state.h"

#include <gtest/gtest.h>

#include "tests/tournament/match_fixture.h"

namespace tournament {
namespace {

using testing::At;

class SessionStateTest : public testing::MatchFixture {
 protected:
  // Match 101 at 20:00, the player signed up or not, with 12 players and a kept last session.
  void OpenAt20(bool signedUp) {
    std::vector<OwnSignUp> own;
    if (signedUp) own.push_back({101, At(20, 0, 0), 0});
    Open({{101, At(20, 0, 0)}, {102, At(20, 30, 0)}}, own);
    MatchInstance& m = Match(1);
    m.count = 12;
    m.lastStart = "18:00:00";
    m.lastStartNum = At(18, 0, 0);
    m.champTime = "18:00:00";
    m.champNick = "阿强";
    m.CLastFlg = true;
    m.ranking = {{"a", 9}};
    notices.log.clear();
    view.calls.clear();
  }
  void State(uint8_t state, int32_t start = At(20, 0, 0), const std::string& text = "") {
    t.OnSessionState({101, start, state, text});
  }
};

TEST_F(SessionStateTest, ASignedUpSessionStarts) {
  OpenAt20(true);
  view.sortPanelVisible = true;
  st.rankRefreshTick = 5;
  State(1, At(20, 0, 0), "祝您好运");
  const MatchInstance& m = Match(1);
  EXPECT_EQ(m.CPstate, 1);
  EXPECT_EQ(st.getCmd75_3, 1);
  EXPECT_FALSE(m.CLastFlg);
  EXPECT_TRUE(m.champTime.empty() && m.champNick.empty());
  EXPECT_TRUE(m.lastStart.empty());
  EXPECT_EQ(m.lastPrize, PrizeTable(1));
  EXPECT_TRUE(m.ranking.empty());
  EXPECT_EQ(m.StratTime, "20:00:00");
  EXPECT_TRUE(view.sortButtonShown);
  EXPECT_EQ(st.panel.sortMatchId, 101);
  EXPECT_FALSE(st.rankRefreshTick);
  EXPECT_TRUE(view.Called("ReadySortPanelForStart 20:00:00"));
  EXPECT_FALSE(view.sortPanelVisible);
  EXPECT_EQ(notices.log, (std::vector<std::string>{"20:00:00比赛开始了！", "祝您好运"}));
}

TEST_F(SessionStateTest, ASessionStartsWithoutThePlayer) {
  OpenAt20(false);
  Match(1).tick = 1;
  State(1);
  EXPECT_TRUE(Match(1).StratTime.empty());
  EXPECT_FALSE(Match(1).tick);
  EXPECT_EQ(Match(1).CPstate, 1);
  EXPECT_EQ(st.getCmd75_3, 0);
  EXPECT_FALSE(view.sortButtonShown);
  EXPECT_EQ(notices.log, std::vector<std::string>{"20:00:00比赛开始了！"});
  ASSERT_EQ(st.CurMatchShowNum(), 1);  // only match 102 is left
  EXPECT_EQ(Shown(1).CId, 102);
}

// The end keeps the session as the player's last one; the announced next session, with its
// sign-up, becomes the current one.
TEST_F(SessionStateTest, AnEndedSessionMakesWayForTheNextOne) {
  OpenAt20(true);
  MatchInstance& m = Match(1);
  m.NextTime = "21:00:00";
  m.NextTimeNum = At(21, 0, 0);
  m.nextDuration = 600;
  m.nextDurationText = "10分";
  m.nextSigned = 1;
  const PrizeTable prizes = m.prizeTable;
  m.prizeTable[0].prizeText = "已变";
  view.refreshShown = true;
  State(2);
  EXPECT_EQ(m.lastStart, "20:00:00");
  EXPECT_EQ(m.lastStartNum, At(20, 0, 0));
  EXPECT_EQ(m.lastCount, 12);
  EXPECT_EQ(m.lastPrize[0].prizeText, "已变");
  EXPECT_EQ(m.StratTime, "21:00:00");
  EXPECT_EQ(m.duration, 600);
  EXPECT_TRUE(m.NextTime.empty());
  EXPECT_EQ(m.Signed, 1);
  EXPECT_EQ(m.nextSigned, 0);
  EXPECT_EQ(m.CPstate, 0);
  EXPECT_EQ(m.count, 0);
  EXPECT_EQ(m.prizeTable, prizes);  // built again from the type
  EXPECT_FALSE(m.CLastFlg);
  EXPECT_TRUE(view.sortButtonShown);
  EXPECT_FALSE(view.refreshShown);
  EXPECT_EQ(st.panel.sortMatchId, 101);
  EXPECT_EQ(st.getCmd75_3, 2);
  EXPECT_EQ(notices.log, std::vector<std::string>{"20:00:00比赛结束了！"});
}

TEST_F(SessionStateTest, AQuietEndKeepsTheStartAndHidesTheRanking) {
  OpenAt20(true);
  view.sortButtonShown = view.sortPanelVisible = true;
  State(3);
  const MatchInstance& m = Match(1);
  EXPECT_EQ(m.StratTime, "20:00:00");
  EXPECT_EQ(m.Signed, 0);
  EXPECT_EQ(m.CPstate, 0);
  EXPECT_EQ(m.count, 0);
  EXPECT_TRUE(m.lastStart.empty());
  EXPECT_TRUE(m.ranking.empty());
  EXPECT_FALSE(view.sortButtonShown);
  EXPECT_FALSE(view.sortPanelVisible);
  EXPECT_TRUE(notices.log.empty());
}

TEST_F(SessionStateTest, OtherStatesAreOnlyStored) {
  OpenAt20(true);
  State(7, At(20, 0, 0), "暂停");
  EXPECT_EQ(Match(1).CPstate, 7);
  EXPECT_EQ(st.getCmd75_3, 7);
  EXPECT_EQ(Match(1).Signed, 1);
  EXPECT_EQ(Match(1).lastStart, "18:00:00");
  EXPECT_EQ(notices.log, std::vector<std::string>{"暂停"});
}

// Another start (the same time tomorrow too) or another match changes no session, but the
// text shows; while the tournament is closed nothing happens at all.
TEST_F(SessionStateTest, RecordsOfOtherSessions) {
  OpenAt20(true);
  State(2, At(20, 0, 0, 1), "明天");
  t.OnSessionState({555, At(20, 0, 0), 2, "别的"});
  EXPECT_EQ(Match(1).Signed, 1);
  EXPECT_EQ(Match(1).StratTime, "20:00:00");
  EXPECT_EQ(notices.log, (std::vector<std::string>{"明天", "别的"}));
  st.MatchOpen = false;
  State(2, At(20, 0, 0), "关");
  EXPECT_EQ(Match(1).Signed, 1);
  EXPECT_EQ(notices.log.size(), 2u);
}

// With the panel open the page is redrawn; the entry in the detail view stays, also when it
// belongs to another match; when it is gone the page's first entry is shown.
TEST_F(SessionStateTest, TheDetailViewKeepsItsEntry) {
  OpenAt20(false);
  ShowPanel(2);
  ASSERT_EQ(st.panel.shown, (ShownEntry{102, At(20, 30, 0)}));
  State(7);
  ASSERT_GT(view.detail, 0);
  EXPECT_EQ(Shown(view.detail).CId, 102);
  ShowPanel(1);
  State(1);  // not signed up: the entry leaves the list
  EXPECT_EQ(view.detail, 1);
  EXPECT_EQ(st.panel.shown, (ShownEntry{102, At(20, 30, 0)}));
}

}  // namespace
}  // namespace tournament
