// The presses on the tournament's buttons: the tournament button, a list row, the ranking
// button and the refresh button, on the recording view and the fake clock.
#include "tournament/panel_presses.h"

#include <gtest/gtest.h>

#include "tests/tournament/match_fixture.h"

namespace tournament {
namespace {

using testing::At;

class PanelPressesTest : public testing::MatchFixture {
 protected:
  // n matches of type 101, an hour apart, the list ready.
  void OpenWith(int n) {
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) rows.push_back({101, At(8 + i, 0, 0)});
    Open(rows);
    view.calls.clear();
  }
  // One match running with the player in it, ranked with three rows, the ranking's subject.
  void OpenRunning() {
    Open({{101, At(20, 0, 0)}}, {{101, At(20, 0, 0), 2}});
    Match(1).ranking = {{"甲", 300}, {"乙", 200}, {"小明", 150}};
    Match(1).Place = 3;
    Match(1).score = 150;
    view.calls.clear();
    Sent();
  }
  std::vector<int32_t> RankRequests() {
    std::vector<int32_t> ids;
    for (const auto& [cmd, id] : Sent()) {
      if (cmd == 79) ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(PanelPressesTest, TheTournamentButtonOpensClosesAndReopensOnThePagesFirstEntry) {
  OpenWith(7);
  view.sortPanelVisible = true;
  t.MatchButtonPress();
  EXPECT_EQ(view.TakeCalls(),
            (std::vector<std::string>{"HideSortPanel", "DrawListPage 1/2", "ShowMatchDetail 1",
                                      "ZoomShowListPanel"}));
  EXPECT_FALSE(view.sortPanelVisible);
  EXPECT_TRUE(view.listPanelVisible);

  t.MatchButtonPress();  // open: closed at once, nothing redrawn
  EXPECT_EQ(view.TakeCalls(), std::vector<std::string>{"HideListPanel"});

  // Another entry chosen on page 2: the panel reopens on that page's first entry.
  view.listPanelVisible = true;
  t.ListNextPage();
  t.RowClick(1);
  EXPECT_EQ(view.detail, 7);
  view.listPanelVisible = false;
  view.calls.clear();
  t.MatchButtonPress();
  EXPECT_TRUE(view.Called("DrawListPage 2/2"));
  EXPECT_EQ(view.detail, 6);
  EXPECT_FALSE(st.matchPanelBusy);
}

TEST_F(PanelPressesTest, APressDuringTheZoomIsIgnored) {
  OpenWith(2);
  int inner = 0;
  view.duringZoom = [&] {
    ++inner;
    t.MatchButtonPress();
  };
  t.MatchButtonPress();
  EXPECT_EQ(inner, 1);
  EXPECT_TRUE(view.listPanelVisible);
  EXPECT_FALSE(view.Called("HideListPanel"));
  EXPECT_FALSE(st.matchPanelBusy);
  // Free again once the press is over.
  view.duringZoom = nullptr;
  t.MatchButtonPress();
  EXPECT_FALSE(view.listPanelVisible);
}

TEST_F(PanelPressesTest, AClickOnARowWithoutACurrentEntryChangesNothing) {
  OpenWith(2);
  t.RowClick(1);
  EXPECT_EQ(view.TakeCalls(), std::vector<std::string>{"ShowMatchDetail 2"});
  for (int r : {2, 4, -1, 5}) t.RowClick(r);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(view.detail, 2);
}

TEST_F(PanelPressesTest, TheRankingButtonAsksOnceAndOpensOnPageOne) {
  OpenRunning();
  view.listPanelVisible = true;
  clock.tickMs = 500000;
  t.SortButtonPress();
  EXPECT_EQ(RankRequests(), std::vector<int32_t>{101});
  EXPECT_EQ(st.rankRefreshTick, 500000u);
  EXPECT_EQ(view.sortHead, (SortPanelHead{"150", "比赛规则：积分高者胜", "20:00:00"}));
  EXPECT_TRUE(view.refreshShown);
  EXPECT_FALSE(view.refreshEnabled);
  EXPECT_FALSE(view.listPanelVisible);
  EXPECT_TRUE(view.sortPanelVisible);
  ASSERT_TRUE(view.sortPage);
  EXPECT_EQ(view.sortPage->rows.size(), 3u);
  EXPECT_FALSE(view.sortPaging);

  t.SortButtonPress();  // pressed twice: closed
  EXPECT_FALSE(view.sortPanelVisible);
  // Reopened during the cooldown: the stored ranking, no request.
  clock.tickMs += 15000;
  t.SortButtonPress();
  EXPECT_TRUE(view.sortPanelVisible);
  EXPECT_TRUE(RankRequests().empty());
  EXPECT_EQ(st.rankRefreshTick, 500000u);
  EXPECT_FALSE(st.sortPanelBusy);
}

TEST_F(PanelPressesTest, TheRankingOfAnEndedSessionIsShownWithoutARequest) {
  OpenRunning();
  t.OnSessionState({101, At(20, 0, 0), 2, ""});
  st.rankRefreshTick = 1;
  view.refreshShown = true;
  t.SortButtonPress();
  EXPECT_TRUE(RankRequests().empty());
  EXPECT_FALSE(st.rankRefreshTick);
  EXPECT_FALSE(view.refreshShown);
  EXPECT_EQ(view.sortHead->start, "20:00:00");  // the last session's start
  EXPECT_TRUE(view.sortPanelVisible);

  view.calls.clear();
  t.RefreshClick();  // nothing to refresh
  EXPECT_TRUE(RankRequests().empty());
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(PanelPressesTest, TheRankingButtonWithoutARankedSessionDoesNothing) {
  OpenWith(1);
  t.SortButtonPress();
  EXPECT_TRUE(view.calls.empty());
  st.panel.sortMatchId = 555;
  t.SortButtonPress();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(st.sortPanelBusy);
}

// The sessions are replaced while the panel zooms open: nothing is drawn from the old one.
TEST_F(PanelPressesTest, SessionsReplacedDuringTheZoom) {
  OpenRunning();
  view.duringZoom = [&] { List({{102, At(21, 0, 0)}}); };
  t.SortButtonPress();
  EXPECT_TRUE(view.sortPanelVisible);
  EXPECT_FALSE(view.Called("DrawSortList"));
}

TEST_F(PanelPressesTest, RefreshAsksAgainAndWaits) {
  OpenRunning();
  view.sortPanelVisible = true;
  st.panel.sortPage = 2;
  clock.tickMs = 700000;
  t.RefreshClick();
  EXPECT_EQ(RankRequests(), std::vector<int32_t>{101});
  EXPECT_EQ(st.rankRefreshTick, 700000u);
  EXPECT_EQ(st.panel.sortPage, 0);
  EXPECT_TRUE(view.Called("WaitRefreshButton"));
}

}  // namespace
}  // namespace tournament
