// The session list's pages: match types resolved all or none, five entries a page, the row
// texts, the finished-session overlay, the arrows, and the prize of a place.
#include "tournament/list_page.h"

#include <gtest/gtest.h>

#include "tests/tournament/match_fixture.h"
#include "tournament/session_list.h"

namespace tournament {
namespace {

using testing::At;

class ListPageTest : public testing::MatchFixture {
 protected:
  // n matches of alternating types, an hour apart.
  void OpenWith(int n) {
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) rows.push_back({i % 2 ? 102 : 101, At(8 + i, 0, 0)});
    Open(rows);
  }
  bool Draw(int page) { return InitCurMatchShow(t.context(), page); }
  // The display indices of the rows drawn; 0 for a row left empty.
  std::vector<int> Rows() const {
    std::vector<int> out;
    for (const ListRow& r : view.listPage->rows) out.push_back(r.shown ? r.entry : 0);
    return out;
  }
};

TEST_F(ListPageTest, PagesOfFiveAndTheirArrows) {
  OpenWith(7);
  ASSERT_TRUE(view.listPage);
  EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(view.listPage->pageText, "1/2");
  EXPECT_TRUE(view.listPage->arrows);

  t.ListNextPage();
  EXPECT_EQ(Rows(), (std::vector<int>{6, 7, 0, 0, 0}));
  EXPECT_EQ(view.listPage->pageText, "2/2");
  EXPECT_EQ(view.detail, 6);
  view.calls.clear();
  t.ListNextPage();  // on the last page: nothing
  EXPECT_TRUE(view.calls.empty());
  t.ListPreviousPage();
  EXPECT_EQ(view.listPage->pageText, "1/2");
  EXPECT_EQ(view.detail, 1);
  view.calls.clear();
  t.ListPreviousPage();  // on page 1: nothing
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(ListPageTest, PageNumbersAreCorrected) {
  const struct {
    int entries, asked, drawn;
    const char* text;
    bool arrows;
  } cases[] = {
      {5, 1, 1, "1/1", false},  {12, 4, 3, "3/3", true}, {12, 0, 1, "1/3", true},
      {12, -2, 1, "1/3", true}, {12, 2, 2, "2/3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " " + std::to_string(c.asked));
    OpenWith(c.entries);
    EXPECT_TRUE(Draw(c.asked));
    EXPECT_EQ(st.panel.listPage, c.drawn);
    EXPECT_EQ(view.listPage->pageText, c.text);
    EXPECT_EQ(view.listPage->arrows, c.arrows);
  }
  EXPECT_EQ(Rows(), (std::vector<int>{6, 7, 8, 9, 10}));
}

// Before the clock runs the row shows the seconds left as they were last computed.
TEST_F(ListPageTest, RowTextsFollowTheCountdownAndTheState) {
  OpenWith(1);
  const struct {
    uint8_t CPstate;
    int32_t secondsLeft;
    const char* left;
    const char* num;
  } cases[] = {
      {0, 30, "距离开赛时间：30秒", "8人已报名"},
      {1, 3725, "距离结束时间：1小时2分5秒", "8人已报名"},
      {0, 0, "距离开赛时间：0秒", "8人已报名"},
      {2, 30, "距离开赛时间：30秒", ""},
      {7, 30, "", ""},
  };
  for (const auto& c : cases) {
    st.CurMatchShow[0].CPstate = c.CPstate;
    st.CurMatchShow[0].secondsLeft = c.secondsLeft;
    st.CurMatchShow[0].count = 8;
    ASSERT_TRUE(Draw(1));
    const ListRow& row = view.listPage->rows[0];
    EXPECT_EQ(row.name, "摞对快乐赛");
    EXPECT_EQ(row.start, "今天08:00:00");
    EXPECT_EQ(row.MId, 101);
    EXPECT_EQ(row.left, c.left) << int(c.CPstate) << " " << c.secondsLeft;
    EXPECT_EQ(row.num, c.num) << int(c.CPstate) << " " << c.secondsLeft;
  }
}

// Once the clock runs, the first draw of a row already shows what the next refresh shows.
TEST_F(ListPageTest, TheFirstDrawEqualsTheNextRefresh) {
  OpenWith(2);
  st.CurMatch[0].CPstate = 1;
  t.OnServerTime({At(8, 59, 30)});
  splitMatchInfo(st);
  ASSERT_TRUE(Draw(1));
  const ListPage drawn = *view.listPage;
  EXPECT_EQ(drawn.rows[0].left, "距离结束时间：30秒");
  EXPECT_EQ(drawn.rows[1].left, "距离开赛时间：30秒");
  view.listPanelVisible = true;
  clock.Advance(50);
  t.PerTick(clock.tickMs, true);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(view.rowLeft[r], drawn.rows[r].left) << r;
    EXPECT_EQ(view.rowNum[r], drawn.rows[r].num) << r;
  }
}

TEST_F(ListPageTest, TheOverlayOfAFinishedSession) {
  Open({{101, At(20, 0, 0)}});
  t.OnChampion({101, At(19, 0, 0), "阿强", "1000金币"});
  ASSERT_TRUE(Draw(1));
  ASSERT_TRUE(view.listPage->overlay);
  EXPECT_EQ(view.listPage->overlay->row, 1);
  EXPECT_EQ(view.listPage->overlay->labels,
            (std::array<std::string, 7>{"摞对快乐赛", "今天19:00:00", "已结束", "未参赛", "未参赛",
                                        "阿强", "1000金币"}));
  EXPECT_EQ(Rows(), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_TRUE(view.listPage->rows[1].shown);

  // The player took part: his place and its prize from the session's prizes.
  const struct {
    int16_t Place;
    const char* place;
    const char* prize;
  } cases[] = {{2, "第2名", "500金币"},
               {1, "第1名", "1000金币+100个翡翠"},
               {0, "第0名", "无"},
               {11, "第11名", "无"}};
  for (const auto& c : cases) {
    Match(1).lastStart = "19:00:00";
    Match(1).lastStartNum = At(19, 0, 0);
    Match(1).lastPrize = Match(1).prizeTable;
    Match(1).Place = c.Place;
    t.OnChampion({101, At(19, 0, 0), "阿强", "1000金币"});
    ASSERT_TRUE(Draw(1));
    EXPECT_EQ(view.listPage->overlay->labels[3], c.place);
    EXPECT_EQ(view.listPage->overlay->labels[4], c.prize);
  }
}

// Types are resolved all or none: one unknown match type leaves every match unresolved and
// nothing drawn.
TEST_F(ListPageTest, MatchTypesResolveAllOrNone) {
  LoadConfig();
  List({{101, At(8, 0, 0)}, {999, At(9, 0, 0)}});
  view.calls.clear();
  EXPECT_FALSE(Draw(1));
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(Match(1).typeIndex, 0);
  EXPECT_EQ(Match(2).typeIndex, 0);
  EXPECT_TRUE(st.featuredMatchName.empty());

  List({{101, At(8, 0, 0)}, {102, At(9, 0, 0)}});
  EXPECT_TRUE(Draw(1));
  EXPECT_EQ(Match(1).typeIndex, 1);
  EXPECT_EQ(Match(2).typeIndex, 2);
  EXPECT_EQ(Match(1).lastPrize, PrizeTable(3));
  EXPECT_EQ(Match(2).prizeTable, (PrizeTable{{"第1名", "2000金币", ""}}));
  EXPECT_EQ(st.featuredMatchName, "冠军赛");
  EXPECT_EQ(view.matchNames, "冠军赛");
}

// An entry whose type index does not name a loaded match type is neither drawn nor shown.
TEST_F(ListPageTest, AnEntryOfNoKnownTypeIsNeverDrawnOrShown) {
  OpenWith(2);
  for (int16_t bad : {int16_t{0}, int16_t{3}, int16_t{-1}}) {
    st.CurMatchShow[1].typeIndex = bad;
    ASSERT_TRUE(Draw(1));
    EXPECT_EQ(Rows(), (std::vector<int>{1, 0, 0, 0, 0})) << bad;
    ShowPanel(2);
    EXPECT_EQ(view.detail, 0) << bad;
    EXPECT_FALSE(st.panel.shown);
  }
}

TEST_F(ListPageTest, AnEmptyDisplayListDrawsNothing) {
  Open({{101, At(8, 0, 0)}});
  st.CurMatch[0].StratTime.clear();
  splitMatchInfo(st);
  EXPECT_FALSE(Draw(1));
  EXPECT_EQ(view.listPage->page, 0);
  EXPECT_EQ(st.panel.listPage, 0);
  st.CurMatch.clear();
  view.calls.clear();
  EXPECT_FALSE(Draw(1));
  EXPECT_TRUE(view.calls.empty());
}

TEST(PrizeForPlace, RankLabelsTakeAWholeRankOrARange) {
  const PrizeTable table = {{"第1名", "A", ""},   {"名", "B", ""},        {"第名", "C", ""},
                            {"第x名", "D", ""},   {"第2-3-4名", "E", ""}, {"第 2 名", "F", ""},
                            {"第2-3名", "G", ""}, {"第4-10名", "H", ""},  {"第4名", "I", ""}};
  const struct {
    int place;
    std::optional<std::string> prize;
  } cases[] = {{1, "A"},  {2, "F"},           {3, "G"},          {4, "H"},          {7, "H"},
               {10, "H"}, {11, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(PrizeForPlace(table, c.place), c.prize) << c.place;
  // A label that is not a number never matches, not even place 0 or less.
  EXPECT_EQ(PrizeForPlace({{"第abc名", "X", ""}}, 0), std::nullopt);
}

}  // namespace
}  // namespace tournament
