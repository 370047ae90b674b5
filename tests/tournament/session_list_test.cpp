// The match list, next sessions, sign-up counts and champions, and the display list.
#include "tournament/session_list.h"

#include <gtest/gtest.h>

#include "tests/tournament/match_fixture.h"

namespace tournament {
namespace {

using testing::At;

class SessionListTest : public testing::MatchFixture {};

TEST_F(SessionListTest, AMatchListReplacesEveryMatch) {
  Open({{101, At(20, 0, 0)}});
  Match(1).champTime = "19:00:00";
  Match(1).Signed = 1;
  Match(1).ranking = {{"a", 1}};
  List({{101, At(21, 0, 0), 1800, 3}, {102, std::nullopt}, {103, At(8, 0, 5, 1)}});
  ASSERT_EQ(st.CurMatchNum(), 3);
  const MatchInstance& m = Match(1);
  EXPECT_EQ(m.StratTime, "21:00:00");
  EXPECT_EQ(m.StratTimeNum, At(21, 0, 0));
  EXPECT_EQ(m.duration, 1800);
  EXPECT_EQ(m.durationText, "30分");
  EXPECT_EQ(m.multiplier, 3);
  EXPECT_TRUE(m.champTime.empty());
  EXPECT_EQ(m.Signed, 0);
  EXPECT_TRUE(m.ranking.empty());
  EXPECT_EQ(m.prizeTable, PrizeTable(1));
  EXPECT_TRUE(Match(2).StratTime.empty());
  EXPECT_EQ(Match(3).StratTime, "08:00:05");
  // The display list waits for the next list page.
  EXPECT_EQ(st.CurMatchShowNum(), 1);
}

// A list that cannot be taken switches the tournament off and keeps the matches it had.
TEST_F(SessionListTest, RefusedListsSwitchOff) {
  const struct {
    const char* name;
    bool empty;
    bool noDigest;
    bool closed;
  } cases[] = {
      {"no rows", true, false, false},
      {"no configuration announced", false, true, false},
      {"tournament neither open nor downloading", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open({{101, At(20, 0, 0)}});
    view.calls.clear();
    if (c.noDigest) st.Md5_Server.clear();
    if (c.closed) st.MatchOpen = false;
    if (c.empty) {
      t.OnMatchList({0, {}});
    } else {
      List({{102, At(21, 0, 0)}});
    }
    EXPECT_FALSE(st.MatchOpen || st.MatchUIReady || st.MatchFileDownloading);
    EXPECT_TRUE(view.Called("HideMatchButtons"));
    ASSERT_EQ(st.CurMatchNum(), 1);
    EXPECT_EQ(Match(1).CId, 101);
  }
}

TEST_F(SessionListTest, ANextSessionTakesThePlaceOfTheCurrentOne) {
  Open({{101, At(20, 0, 0)}});
  Match(1).count = 9;
  Match(1).Signed = 1;
  t.OnNextSession({101, At(21, 0, 0), 600});
  const MatchInstance& m = Match(1);
  EXPECT_EQ(m.StratTime, "21:00:00");
  EXPECT_EQ(m.duration, 600);
  EXPECT_EQ(m.durationText, "10分");
  EXPECT_TRUE(m.NextTime.empty());
  EXPECT_EQ(m.nextDuration, 0);
  EXPECT_EQ(m.count, 0);
  EXPECT_EQ(m.Signed, 0);
  EXPECT_EQ(m.prizeTable[0].prizeText, "1000金币+100个翡翠");  // multiplier 2 of the list
  EXPECT_EQ(Shown(1).StratTime, "21:00:00");
}

// A session that has just started holds back exactly one next-session announcement.
TEST_F(SessionListTest, AStartedSessionHoldsBackOneAnnouncement) {
  Open({{101, At(20, 0, 0)}}, {{101, At(20, 0, 0), 0}});
  t.OnSessionState({101, At(20, 0, 0), 1, ""});
  ASSERT_EQ(st.getCmd75_3, 1);
  t.OnNextSession({101, At(21, 0, 0), 600});
  EXPECT_EQ(Match(1).StratTime, "20:00:00");
  EXPECT_EQ(Match(1).NextTime, "21:00:00");
  EXPECT_EQ(st.getCmd75_3, 0);
  t.OnNextSession({101, At(21, 0, 0), 600});
  EXPECT_EQ(Match(1).StratTime, "21:00:00");
}

// The signed state of the next session goes with it when it becomes the current one; another
// next session is not signed.
TEST_F(SessionListTest, PromotionCarriesTheNextSessionsSignUp) {
  Open({{101, At(20, 0, 0)}}, {{101, At(21, 0, 0), 0}});
  ASSERT_EQ(Match(1).NextTime, "21:00:00");
  ASSERT_EQ(Match(1).nextSigned, 1);
  t.OnNextSession({101, At(21, 0, 0), 600});
  EXPECT_EQ(Match(1).StratTime, "21:00:00");
  EXPECT_EQ(Match(1).Signed, 1);

  Open({{101, At(20, 0, 0)}}, {{101, At(21, 0, 0), 0}});
  t.OnNextSession({101, At(22, 0, 0), 600});
  EXPECT_EQ(Match(1).StratTime, "22:00:00");
  EXPECT_EQ(Match(1).Signed, 0);
}

TEST_F(SessionListTest, NoNextSessionLeavesOnlyTheFinishedOne) {
  Open({{101, At(20, 0, 0)}, {102, At(20, 30, 0)}});
  t.OnChampion({101, At(19, 0, 0), "阿强", "500金币"});
  ASSERT_EQ(st.CurMatchShowNum(), 3);
  t.OnNextSession({101, std::nullopt, 0});
  EXPECT_TRUE(Match(1).StratTime.empty());
  ASSERT_EQ(st.CurMatchShowNum(), 2);
  EXPECT_TRUE(Shown(1).CLastFlg);
  EXPECT_EQ(Shown(2).CId, 102);
}

TEST_F(SessionListTest, ANextSessionWhileClosedSwitchesOff) {
  Open({{101, At(20, 0, 0)}});
  st.MatchOpen = false;
  t.OnNextSession({101, At(21, 0, 0), 600});
  EXPECT_TRUE(view.Called("HideMatchButtons"));
  EXPECT_EQ(Match(1).StratTime, "20:00:00");
}

TEST_F(SessionListTest, CountsOfTheCurrentAndOfAnotherSession) {
  Open({{101, At(12, 0, 0)}});
  t.OnSignUpCount({101, At(12, 0, 0), 35, 3});
  EXPECT_EQ(Match(1).count, 35);
  EXPECT_EQ(Match(1).prizeTable[0].prizeText, "1000金币+150个翡翠");
  t.OnSignUpCount({101, At(12, 0, 0), 36, 0});  // 0: the list's multiplier
  EXPECT_EQ(Match(1).prizeTable[0].prizeText, "1000金币+100个翡翠");
  // The same time tomorrow is another session.
  t.OnSignUpCount({101, At(12, 0, 0, 1), 4, 3});
  EXPECT_EQ(Match(1).count, 36);
  EXPECT_EQ(Match(1).nextCount, 4);
  EXPECT_EQ(Match(1).prizeTable[0].prizeText, "1000金币+100个翡翠");
  EXPECT_EQ(Shown(1).count, 36);
}

TEST_F(SessionListTest, AChampionIsAnnouncedAndListedAfterTheCurrentSession) {
  Open({{101, At(20, 0, 0)}, {102, At(20, 30, 0)}});
  Match(1).lastStart = "19:00:00";
  Match(1).lastStartNum = At(19, 0, 0);
  t.OnChampion({101, At(19, 0, 0), "阿强", "1000金币"});
  EXPECT_EQ(notices.log, (std::vector<std::string>{"冠军(19:00:00)：阿强", "冠军奖励：1000金币",
                                                   "下一场比赛开始接受报名!"}));
  EXPECT_EQ(view.marquee, (std::vector<std::string>{
                              "19:00:00的比赛已经结束，玩家阿强夺得了冠军，获得了1000金币奖励！",
                              "20:00:00的比赛开始接受报名，请大家点击左上按钮参与报名！"}));
  t.OnChampion({102, At(19, 30, 0), "小红", "2000金币"});
  EXPECT_EQ(view.marquee.size(), 3u);  // the player was not in that session
  ASSERT_EQ(st.CurMatchShowNum(), 4);
  const std::pair<int32_t, bool> order[] = {{101, false}, {101, true}, {102, false}, {102, true}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Shown(i).CId, order[i - 1].first) << i;
    EXPECT_EQ(Shown(i).CLastFlg, order[i - 1].second) << i;
  }
  EXPECT_EQ(Shown(2).StratTime, "19:00:00");
  EXPECT_EQ(Shown(2).Signed, 0);
}

TEST_F(SessionListTest, RecordsForUnknownMatchesStoreNothing) {
  Open({{101, At(20, 0, 0)}});
  t.OnNextSession({555, At(21, 0, 0), 1});
  t.OnChampion({555, At(19, 0, 0), "x", "y"});
  t.OnSignUpCount({555, At(20, 0, 0), 5, 0});
  EXPECT_EQ(Match(1).StratTime, "20:00:00");
  EXPECT_EQ(Match(1).count, 0);
  EXPECT_TRUE(notices.log.empty());
}

// With the panel open, each of these records redraws the page. A next session keeps the entry
// in the detail view, even one of another match, and an entry that is gone gives way to the
// page's first; a count and a champion show the page's first entry.
TEST_F(SessionListTest, AnOpenListIsRedrawnWithTheShownOrTheFirstEntry) {
  Open({{101, At(20, 0, 0)}, {102, At(21, 0, 0)}});
  ShowPanel(2);
  t.OnNextSession({101, At(22, 0, 0), 60});
  EXPECT_EQ(view.detail, 2);
  t.OnSignUpCount({102, At(21, 0, 0), 7, 0});
  EXPECT_EQ(view.detail, 1);
  EXPECT_EQ(st.panel.shown, (ShownEntry{101, At(22, 0, 0)}));
  ShowPanel(2);
  t.OnChampion({101, At(19, 0, 0), "阿强", "1000金币"});
  EXPECT_EQ(view.detail, 1);  // the finished session now stands second
  EXPECT_EQ(Shown(2).CId, 101);
  EXPECT_EQ(Shown(3).CId, 102);
  ShowPanel(3);
  t.OnNextSession({102, At(23, 0, 0), 60});
  EXPECT_EQ(view.detail, 1);
  EXPECT_EQ(st.panel.shown, (ShownEntry{101, At(22, 0, 0)}));
}

}  // namespace
}  // namespace tournament
