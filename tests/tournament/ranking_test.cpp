// Live and final ranks, rankings in pieces, and the ranking's pages.
#include "tournament/ranking.h"

#include <gtest/gtest.h>

#include "tests/tournament/match_fixture.h"

namespace tournament {
namespace {

using testing::At;

// Feeds live ranks, final ranks and ranking records to the tournament, then reads the outcome off
// the stored session, the recording view and the notices. Each test goes through OpenRunning
// first, because a record takes effect only when its type and start match an open session.
class RankingTest : public testing::MatchFixture {
 protected:
  void OpenRunning() {
    Open({{101, At(20, 0, 0)}}, {{101, At(20, 0, 0), 2}});
    // The count is the part after the slash in the place label: place 3 reads "3/12".
    Match(1).count = 12;
    // Calls recorded while opening are dropped, so a test can expect an empty list when its
    // records are ignored.
    view.calls.clear();
  }
  // Ranks first .. first + n - 1, named p<rank>, scoring 1000 - rank.
  void Ranking(int first, int n, int32_t start = At(20, 0, 0)) {
    // A record names its own first rank, so a long ranking takes several calls. With n = 0 the
    // record has no rows, and another start addresses a session that is not open.
    RankingPage page{101, start, static_cast<uint16_t>(first), {}};
    for (int r = first; r < first + n; ++r)
      page.rows.push_back({"p" + std::to_string(r), 1000 - r});
    t.OnRankingPage(page);
  }
};

TEST_F(RankingTest, LiveRanksKeepAPlaceWhenTheRankIsNone) {
  OpenRunning();
  view.sortButtonShown = false;
  Match(1).ranking = {{"leader", 100}};
  // The gap is the top row's score less the player's: 100 - 80 = 20.
  t.OnLiveRank({101, At(20, 0, 0), 3, 80});
  EXPECT_EQ(Match(1).Place, 3);
  EXPECT_EQ(view.ownRank, (OwnRankLabels{"3/12", "80", "20"}));
  EXPECT_TRUE(view.sortButtonShown);
  EXPECT_EQ(st.panel.sortMatchId, 101);
  // Rank 0 still renews the score and the gap, 100 - 85 = 15, but leaves place 3 standing.
  t.OnLiveRank({101, At(20, 0, 0), 0, 85});
  EXPECT_EQ(Match(1).Place, 3);
  EXPECT_EQ(view.ownRank, (OwnRankLabels{"3/12", "85", "15"}));
  // 120 lies above the stored top score of 100, and the gap reads 0 instead of -20.
  t.OnLiveRank({101, At(20, 0, 0), 1, 120});
  EXPECT_EQ(view.ownRank->gap, "0");  // the leader
}

// Unlike a live rank, a final rank of 0 does replace the place, and the label then shows text
// without a count. Ranks 2 and 7 bring two notice lines each, ranks 11 and 0 none.
TEST_F(RankingTest, AFinalRankCongratulatesOnAPrize) {
  const struct {
    int32_t rank;
    std::vector<std::string> lines;
    const char* place;
  } cases[] = {
      {2, {"恭喜您在20:00:00开始的比赛中取得第2名!", "获得500金币!"}, "2/12"},
      {7, {"恭喜您在20:00:00开始的比赛中取得第7名!", "获得1张话费卡!"}, "7/12"},
      {11, {}, "11/12"},
      {0, {}, "无排名"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    OpenRunning();
    notices.log.clear();
    // The button and the tick are set beforehand, so the checks below can see the final rank take
    // both away.
    view.refreshShown = true;
    st.rankRefreshTick = 9;
    t.OnFinalRank({101, At(20, 0, 0), c.rank, 50});
    EXPECT_EQ(Match(1).Place, c.rank);
    EXPECT_EQ(view.ownRank->place, c.place);
    EXPECT_EQ(view.ownRank->gap, "0");  // no ranking received
    EXPECT_EQ(notices.log, c.lines);
    EXPECT_FALSE(view.refreshShown);
    EXPECT_FALSE(st.rankRefreshTick);
    EXPECT_EQ(view.overlayPrize, "无");
  }
  // The same final rank again congratulates again.
  t.OnFinalRank({101, At(20, 0, 0), 2, 50});
  t.OnFinalRank({101, At(20, 0, 0), 2, 50});
  // The last case, rank 0, left the log empty, so two records of two lines each make four.
  EXPECT_EQ(notices.log.size(), 4u);
}

// The first three records each miss the open session by start or by type. The checks come at the
// end, so one record wrongly accepted anywhere fails the test.
TEST_F(RankingTest, RankRecordsOfOtherSessionsAreIgnored) {
  OpenRunning();
  t.OnLiveRank({101, At(20, 0, 0, 1), 2, 50});
  t.OnFinalRank({555, At(20, 0, 0), 2, 50});
  Ranking(1, 3, At(19, 0, 0));
  // With MatchOpen off, even records that match the session by type and start are dropped.
  st.MatchOpen = false;
  t.OnLiveRank({101, At(20, 0, 0), 2, 50});
  Ranking(1, 3);
  EXPECT_EQ(Match(1).Place, 0);
  EXPECT_TRUE(Match(1).ranking.empty());
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(notices.log.empty());
}

// 25 ranks in records of six, the panel open: the first page is drawn by the records that
// reach it, later records renew the page count only; the arrows page through 1/3, 2/3, 3/3.
TEST_F(RankingTest, TwentyFiveRanksMakeThreePages) {
  OpenRunning();
  view.sortPanelVisible = true;
  std::vector<std::string> texts;
  // The records start at ranks 1, 7, 13, 19 and 25; the last one holds min(6, 26 - 25) = 1 row.
  for (int first = 1; first <= 25; first += 6) {
    view.calls.clear();
    Ranking(first, std::min(6, 26 - first));
    texts.push_back((view.sortPaging ? view.sortPageText : "-") +
                    (view.Called("DrawSortList") ? " drawn" : ""));
  }
  // The totals 6, 12, 18, 24 and 25 make 1, 2, 2, 3 and 3 pages of ten. The second record starts
  // at rank 7, still on page 1, so it draws; the third starts at 13 and does not.
  EXPECT_EQ(texts, (std::vector<std::string>{"- drawn", "1/2 drawn", "1/2", "1/3", "1/3"}));
  EXPECT_EQ(Match(1).ranking.size(), 25u);
  EXPECT_TRUE(view.sortPaging);

  t.SortNextPage();
  EXPECT_EQ(view.sortPage->pageText, "2/3");
  EXPECT_EQ(view.sortPage->rows.front().rank, 11);
  t.SortNextPage();
  EXPECT_EQ(view.sortPage->pageText, "3/3");
  EXPECT_EQ(view.sortPage->rows.size(), 5u);
  EXPECT_EQ(view.sortPage->rows.back().rank, 25);
  view.calls.clear();
  t.SortNextPage();
  EXPECT_TRUE(view.calls.empty());
  t.SortPreviousPage();
  EXPECT_EQ(view.sortPage->rows.front().rank, 11);
}

// A record from rank 11 on while page 1 shows changes the page count only; when a new request
// has just emptied the page shown, the label reads page 1.
TEST_F(RankingTest, ALaterPieceRenewsOnlyThePageCount) {
  OpenRunning();
  view.sortPanelVisible = true;
  Ranking(1, 6);
  Ranking(7, 4);
  // Exactly ten ranks fit one page, so paging stays off until rank 11 arrives.
  EXPECT_FALSE(view.sortPaging);
  view.calls.clear();
  Ranking(11, 6);
  EXPECT_FALSE(view.Called("DrawSortList"));
  EXPECT_EQ(view.sortPageText, "1/2");
  EXPECT_TRUE(view.sortPaging);
  t.SortNextPage();
  Ranking(17, 6);
  EXPECT_EQ(view.sortPageText, "2/3");
  st.panel.sortPage = 0;  // a new request
  Ranking(23, 1);
  EXPECT_EQ(view.sortPageText, "1/3");
}

TEST_F(RankingTest, ARecordEndsTheRankingAndFindsThePlayer) {
  OpenRunning();
  Ranking(1, 6);
  Ranking(7, 6);
  Ranking(13, 6);
  EXPECT_EQ(Match(1).ranking.size(), 18u);
  // The record starts at rank 2: rank 1 stays, the two rows become ranks 2 and 3, and the old
  // ranks 4 to 18 go, which leaves 1 + 2 = 3 rows. The player's name in the second row gives place
  // 2 + 1 = 3 and score 60.
  RankingPage page{101, At(20, 0, 0), 2, {{"x", 70}, {nickname, 60}}};
  t.OnRankingPage(page);
  EXPECT_EQ(Match(1).ranking.size(), 3u);
  EXPECT_EQ(Match(1).ranking[0], (NameNum{"p1", 999}));
  EXPECT_EQ(Match(1).Place, 3);
  EXPECT_EQ(Match(1).score, 60);
  // A ranking without the player keeps the place found.
  Ranking(1, 6);
  EXPECT_EQ(Match(1).Place, 3);
  // A record without rows only selects the session for the panel.
  st.panel.sortMatchId = 0;
  view.sortButtonShown = false;
  Ranking(1, 0);
  EXPECT_EQ(st.panel.sortMatchId, 101);
  EXPECT_FALSE(view.sortButtonShown);
  Ranking(1, 1);
  EXPECT_TRUE(view.sortButtonShown);
}

// A start rank that does not begin an existing page gives the last page: with 25 rows, 31, 5 and 0
// all show ranks 21 to 25. The flag more says that there is more than one page, not that another
// follows, so it is true on 3/3 as well.
TEST(DrawSortList, PagesOfTenInTheRankColours) {
  State st;
  std::vector<NameNum> ranking;
  for (int r = 1; r <= 25; ++r) ranking.push_back({"p" + std::to_string(r), 100 - r});
  const struct {
    int count;
    int32_t startRank;
    const char* text;
    int32_t firstRank, lastRank;
    bool more;
  } cases[] = {
      {25, 1, "1/3", 1, 10, true},   {25, 11, "2/3", 11, 20, true}, {25, 21, "3/3", 21, 25, true},
      {25, 31, "3/3", 21, 25, true}, {25, 5, "3/3", 21, 25, true},  {25, 0, "3/3", 21, 25, true},
      {10, 1, "1/1", 1, 10, false},  {20, 21, "2/2", 11, 20, true}, {1, 1, "1/1", 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " from " + std::to_string(c.startRank));
    const std::vector<NameNum> rows(ranking.begin(), ranking.begin() + c.count);
    const SortPage page = DrawSortList(st, rows, c.startRank);
    EXPECT_EQ(page.pageText, c.text);
    ASSERT_FALSE(page.rows.empty());
    EXPECT_EQ(page.rows.front().rank, c.firstRank);
    EXPECT_EQ(page.rows.back().rank, c.lastRank);
    EXPECT_EQ(page.more, c.more);
  }
  const SortPage first = DrawSortList(st, ranking, 1);
  const uint32_t colours[] = {0x00E5FF, 0x00FF03, 0xFFFE00, 0xFFFFFF, 0xFFFFFF};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(first.rows[i].colour, colours[i]) << i;
  EXPECT_EQ(first.rows[1], (SortRow{2, "p2", 98, 0x00FF03}));
  // An empty ranking gives a page without rows; its page text is not checked.
  const SortPage none = DrawSortList(st, {}, 1);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_FALSE(none.more);
}

// Whole values print without a decimal point, although the function also takes fractions.
TEST(ScoreText, ShortestDecimal) {
  EXPECT_EQ(ScoreText(12), "12");
  EXPECT_EQ(ScoreText(-3), "-3");
  EXPECT_EQ(ScoreText(12.5), "12.5");
  EXPECT_EQ(ScoreText(0), "0");
}

}  // namespace
}  // namespace tournament
