// The tournament's panels on the table window: the build and reset, the zoom, dragging, Esc,
// the slide toggle, the list pages, the detail column, the buttons and the ranking panel.
#include "tournament/match_panels.h"

#include <gtest/gtest.h>

#include "tests/tournament/panels_fixture.h"
#include "tests/tournament/sort_rows.h"
#include "tournament/list_page.h"

namespace tournament {
namespace {

using testing::At;

class MatchPanelsTest : public testing::PanelsFixture {
 protected:
  void SetUp() override { ShowTable(); }

  // The rows drawn: 1 for a row whose background shows, with its name when it has one.
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (int r = 0; r < 5; ++r) {
      out.push_back(!panels.ImgMatch[r].Visible()        ? "-"
                    : panels.LblMathName[r].Caption().empty() ? "bg"
                                                              : panels.LblMathStart[r].Caption());
    }
    return out;
  }
  std::vector<std::string> PrizeCaptions() {
    std::vector<std::string> out;
    panels.LblPrizeInfo.ForEach(
        [&](int, platform::Label& label) { out.push_back(label.Caption()); });
    return out;
  }
};

TEST_F(MatchPanelsTest, ASecondConfigurationLoadMakesNoSecondSetOfRows) {
  OpenWith(2);
  OpenWith(2);
  EXPECT_EQ(panels.ImgMatch.Count(), 5);
  for (auto* labels : {&panels.LblMathName, &panels.LblMathStart, &panels.LblMathLeft,
                       &panels.LblMathNum}) {
    EXPECT_EQ(labels->Count(), 5);
  }
  EXPECT_EQ(panels.LblInfoLMatch.Count(), 7);
  EXPECT_EQ(panels.LblShowTip.Count(), 4);
  EXPECT_EQ(panels.LblShowInfo.Count(), 4);
  EXPECT_EQ(panels.ImgMatch[4].Top(), 55 + 4 * 65);
  EXPECT_EQ(panels.LblMathName[4].Top(), 60 + 4 * 65);
  EXPECT_EQ(panels.LblShowTip[3].Caption(), "报名费用：");
  EXPECT_FALSE(panels.Pic_matchDetail.Visible());
  EXPECT_FALSE(panels.Pic_sortDetail.Visible());
}

// Records during the first download reach the panels before their rows exist.
TEST_F(MatchPanelsTest, RecordsBeforeTheFirstLoad) {
  t.OnConfigAnnouncement({testing::Md5(testing::kConfigXml), kUrl, std::nullopt});
  ASSERT_TRUE(st.MatchFileDownloading);
  t.OnMatchList({1, {{101, At(20, 0, 0), 3600, 2}}});
  t.OnOwnSignUps({{{101, At(20, 0, 0), 2}}});
  t.OnFinalRank({101, At(20, 0, 0), 1, 50});
  EXPECT_EQ(panels.ImgMatch.Count(), 1);
  EXPECT_TRUE(panels.ImgShowSort.Visible());
  ASSERT_TRUE(http.Respond(http.Latest(), 200, testing::kConfigXml));
  EXPECT_TRUE(st.MatchUIReady);
  EXPECT_EQ(panels.ImgMatch.Count(), 5);
  EXPECT_EQ(panels.LblShowName.Caption(), "摞对快乐赛");
}

// A panel follows the held left button once the pointer is 5 pixels away from the press point;
// below that only the release moves it. Nothing lets events run inside the handlers.
TEST_F(MatchPanelsTest, DragsUnderAndOverFivePixels) {
  OpenWith(1);
  const struct {
    double x, y;       // the pointer while the button is held, the press at (100, 100)
    double left, top;  // where the panel, at (100, 100) before, is then
  } cases[] = {{104, 103, 100, 100}, {95, 100, 95, 100}, {100, 108, 100, 108}};
  for (platform::PictureBox* panel : {&panels.Pic_matchDetail, &panels.Pic_sortDetail}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
      panel->Move(100, 100);
      panel->SetVisible(true);
      const int pumps = clock.pumpCount;
      panel->MouseDown(platform::kLeftButton, 0, 50, 50);
      panel->MouseMove(platform::kLeftButton, 0, c.x - 50, c.y - 50);
      EXPECT_EQ(panel->Left(), c.left);
      EXPECT_EQ(panel->Top(), c.top);
      panel->MouseMove(0, 0, 0, 0);  // no button held: no move
      panel->MouseUp(platform::kLeftButton, 0, 52, 51);
      EXPECT_EQ(panel->Left(), c.left + 2);
      EXPECT_EQ(panel->Top(), c.top + 1);
      panel->MouseMove(platform::kLeftButton, 0, 90, 90);  // after the release: no move
      EXPECT_EQ(panel->Left(), c.left + 2);
      EXPECT_EQ(clock.pumpCount, pumps);
    }
  }
}

TEST_F(MatchPanelsTest, EscHidesOnlyAVisiblePanel) {
  OpenWith(1);
  for (platform::PictureBox* panel : {&panels.Pic_matchDetail, &panels.Pic_sortDetail}) {
    panel->SetVisible(false);
    panel->KeyDown(27, 0);
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(panels.Pic_matchDetail.Visible() || panels.Pic_sortDetail.Visible());
    panel->SetVisible(true);
    panel->KeyDown(13, 0);
    EXPECT_TRUE(panel->Visible());
    panel->KeyDown(27, 0);
    EXPECT_FALSE(panel->Visible());
  }
  // Esc on the table hides both.
  panels.Pic_matchDetail.SetVisible(true);
  panels.Pic_sortDetail.SetVisible(true);
  panels.HidePanels();
  EXPECT_FALSE(panels.Pic_matchDetail.Visible());
  EXPECT_FALSE(panels.Pic_sortDetail.Visible());
}

TEST_F(MatchPanelsTest, TheSlideTogglePressedTwiceBringsTheButtonBack) {
  OpenWith(1);
  ASSERT_TRUE(panels.ImgShowMatch.Visible());
  panels.ImgShowMatch.SetLeft(60);  // wherever it was
  panels.ImgOpenMatchBtn.MouseUp(platform::kLeftButton, 0, 0, 0);
  EXPECT_FALSE(panels.ImgShowMatch.Visible());
  EXPECT_EQ(panels.ImgOpenMatchBtn.Left(), 3);
  EXPECT_TRUE(Shows(panels.ImgOpenMatchBtn, 950));
  panels.ImgOpenMatchBtn.MouseUp(platform::kRightButton, 0, 0, 0);
  EXPECT_TRUE(panels.ImgShowMatch.Visible());
  EXPECT_EQ(panels.ImgShowMatch.Left(), 3);
  EXPECT_EQ(panels.ImgOpenMatchBtn.Left(), 3 + 94);
  EXPECT_TRUE(Shows(panels.ImgOpenMatchBtn, 952));
  EXPECT_EQ(panels.ImgOpenMatchBtn.Tag(), "0");
}

TEST_F(MatchPanelsTest, ListPagesOnTheControls) {
  OpenWith(7);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"今天08:00:00", "今天09:00:00", "今天10:00:00",
                                              "今天11:00:00", "今天12:00:00"}));
  EXPECT_EQ(panels.LblShowPage(0).Caption(), "1/2");
  EXPECT_TRUE(panels.LblShowPage(0).Visible());
  EXPECT_TRUE(panels.ImgDownpage(0).Visible() && panels.ImgDownpage(0).Enabled());
  EXPECT_TRUE(Shows(panels.ImgDownpage(0), 937));
  panels.ImgDownpage(0).Click();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"今天13:00:00", "今天14:00:00", "-", "-", "-"}));
  EXPECT_EQ(panels.LblShowPage(0).Caption(), "2/2");
  EXPECT_EQ(panels.LblShowInfo[0].Caption(), "13:00:00");  // the page's first entry

  const struct {
    int entries, asked;
    const char* text;
    bool arrows;
    int rows;
  } cases[] = {{5, 1, "1/1", false, 5}, {12, 4, "3/3", true, 2}, {12, 0, "1/3", true, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " " + std::to_string(c.asked));
    OpenWith(c.entries);
    InitCurMatchShow(t.context(), c.asked);
    EXPECT_EQ(panels.LblShowPage(0).Caption(), c.text);
    EXPECT_EQ(panels.LblShowPage(0).Visible(), c.arrows);
    EXPECT_EQ(panels.ImgUppage(0).Visible(), c.arrows);
    EXPECT_EQ(panels.ImgUppage(0).Enabled(), c.arrows);
    int shown = 0;
    for (int r = 0; r < 5; ++r) shown += panels.ImgMatch[r].Visible();
    EXPECT_EQ(shown, c.rows);
  }
}

TEST_F(MatchPanelsTest, TheCardOfAFinishedSessionNotJoined) {
  OpenWith(1);
  t.OnChampion({101, At(7, 0, 0), "阿强", "1000金币"});
  InitCurMatchShow(t.context(), 1);
  ASSERT_TRUE(panels.LMatchShow.Visible());
  EXPECT_EQ(panels.LMatchShow.Left(), panels.ImgMatch[1].Left());
  EXPECT_EQ(panels.LMatchShow.Top(), panels.ImgMatch[1].Top());
  std::vector<std::string> captions;
  for (int k = 0; k < 7; ++k) captions.push_back(panels.LblInfoLMatch[k].Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"摞对快乐赛", "今天07:00:00", "已结束", "未参赛",
                                                "未参赛", "阿强", "1000金币"}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"今天08:00:00", "bg", "-", "-", "-"}));
}

TEST_F(MatchPanelsTest, TheDetailColumn) {
  OpenWith(2);
  t.RowClick(0);
  EXPECT_EQ(panels.LblShowName.Caption(), "摞对快乐赛");
  EXPECT_EQ(panels.LblShowInfo[1].Caption(), "4-100");
  EXPECT_EQ(panels.LblShowInfo[2].Caption(), "1小时");
  EXPECT_EQ(panels.LblNote.Caption(), "每天开赛");
  EXPECT_EQ(PrizeCaptions(), (std::vector<std::string>{"第1名: 1000金币+100个翡翠",
                                                       "第2-3名: 500金币", "第4-10名: 1张话费卡"}));

  // Five rows, then three: the labels of rows 3 and 4 are emptied.
  PrizeTable five;
  for (int i = 1; i <= 5; ++i) five.push_back({"第" + std::to_string(i) + "名", "奖" + std::to_string(i), ""});
  st.CurMatchShow[0].prizeTable = five;
  panels.ShowMatchDetail(1);
  EXPECT_EQ(PrizeCaptions().size(), 5u);
  st.CurMatchShow[1].prizeTable = PrizeTable(five.begin(), five.begin() + 3);
  panels.ShowMatchDetail(2);
  EXPECT_EQ(PrizeCaptions(),
            (std::vector<std::string>{"第1名: 奖1", "第2名: 奖2", "第3名: 奖3", "", ""}));
  // A third rank label that is empty ends the rows.
  st.CurMatchShow[1].prizeTable[2].rankLabel.clear();
  panels.ShowMatchDetail(2);
  EXPECT_EQ(PrizeCaptions(), (std::vector<std::string>{"第1名: 奖1", "第2名: 奖2", "", "", ""}));

  // Thirty rows: labels only for the rows inside the panel; the table itself stays whole.
  PrizeTable thirty;
  for (int i = 1; i <= 30; ++i) thirty.push_back({"第" + std::to_string(i) + "名", "奖", ""});
  st.CurMatchShow[0].prizeTable = thirty;
  panels.ShowMatchDetail(1);
  EXPECT_GT(panels.LblPrizeInfo.Count(), 5);
  EXPECT_LT(panels.LblPrizeInfo.Count(), 30);
  panels.LblPrizeInfo.ForEach([](int, platform::Label& label) {
    EXPECT_LE(label.Top() + label.Height(), MatchPanels::kPanelHeight);
  });
  EXPECT_EQ(st.CurMatchShow[0].prizeTable.size(), 30u);
}

TEST_F(MatchPanelsTest, TheStampOrTheSignUpButton) {
  OpenWith(1);
  const struct {
    uint8_t Signed, CPstate;
    int stamp;  // 0: none
    bool button;
  } cases[] = {{1, 0, 925, false}, {1, 1, 925, false}, {0, 0, 0, true},
               {0, 1, 940, false}, {0, 2, 941, false}, {0, 5, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Signed) + " " + std::to_string(c.CPstate));
    st.CurMatchShow[0].Signed = c.Signed;
    st.CurMatchShow[0].CPstate = c.CPstate;
    panels.ShowMatchDetail(1);
    EXPECT_EQ(panels.ImgShowSign.Visible(), c.stamp != 0);
    if (c.stamp) {
      EXPECT_TRUE(Shows(panels.ImgShowSign, c.stamp));
    }
    EXPECT_EQ(panels.ImgSign.Visible(), c.button);
    if (c.button) {
      EXPECT_TRUE(Shows(panels.ImgSign, 926));
      EXPECT_TRUE(panels.ImgSign.Enabled());
    }
  }
}

TEST_F(MatchPanelsTest, AClickOnAnEmptyRowChangesNothing) {
  OpenWith(1);
  panels.LblMathName[0].Click();  // the entry of row 0 shown
  panels.ImgMatch[2].Click();     // rows without an entry

  panels.LblMathLeft[3].Click();
  EXPECT_EQ(panels.LblShowName.Caption(), "摞对快乐赛");
  EXPECT_EQ(panels.LblShowInfo[0].Caption(), "08:00:00");
}

// Open at the table's centre after at least 200 ms, close at once, reopen on the current
// page's first entry; the ranking panel goes; a press during the zoom does nothing.
TEST_F(MatchPanelsTest, TheTournamentButton) {
  OpenWith(7);
  panels.Pic_sortDetail.SetVisible(true);
  const uint32_t before = clock.tickMs;
  int pumps = 0;
  clock.onPump = [&] {
    if (pumps++ == 0) panels.ImgShowMatch.ItemSelected();
  };
  panels.ImgShowMatch.ItemSelected();
  clock.onPump = nullptr;
  EXPECT_TRUE(panels.Pic_matchDetail.Visible());
  EXPECT_FALSE(panels.Pic_sortDetail.Visible());
  EXPECT_GE(clock.tickMs - before, 200u);
  EXPECT_EQ(panels.Pic_matchDetail.Width(), 620);
  EXPECT_EQ(panels.Pic_matchDetail.Height(), 400);

  panels.ImgDownpage(0).Click();
  panels.LblMathNum[1].Click();
  EXPECT_EQ(panels.LblShowInfo[0].Caption(), "14:00:00");
  const uint32_t open = clock.tickMs;
  panels.ImgShowMatch.ItemSelected();
  EXPECT_FALSE(panels.Pic_matchDetail.Visible());
  EXPECT_EQ(clock.tickMs, open);
  panels.ImgShowMatch.ItemSelected();
  EXPECT_TRUE(panels.Pic_matchDetail.Visible());
  EXPECT_EQ(panels.LblShowPage(0).Caption(), "2/2");
  EXPECT_EQ(panels.LblShowInfo[0].Caption(), "13:00:00");
}

// Pages of ten in the rank colours, the refresh button's cooldown, the button pressed twice.
TEST_F(MatchPanelsTest, TheRankingPanel) {
  OpenRanked(25);
  t.OnServerTime({At(20, 10, 0)});
  Sent();
  panels.ImgShowSort.ItemSelected();
  ASSERT_TRUE(panels.Pic_sortDetail.Visible());
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int32_t>>{{79, 101}}));
  EXPECT_TRUE(panels.ImgRefresh.Visible());
  EXPECT_FALSE(panels.ImgRefresh.Enabled());
  EXPECT_TRUE(Shows(panels.ImgRefresh, 947));
  EXPECT_EQ(panels.LblShowPage(1).Caption(), "1/3");
  EXPECT_TRUE(panels.ImgDownpage(1).Visible());
  EXPECT_EQ(panels.LblSortInfo[4].Caption(), "比赛规则：积分高者胜");
  EXPECT_EQ(panels.LblSortTime.Caption(), "20:00:00");

  // Rows 1 to 3 and the rest in their colours, each on its own line.
  const QImage shot = panels.Pic_sortDetail.Widget()->grab().toImage();
  const auto rowHas = [&](int d, platform::Color colour) {
    return testing::PixelsInSortRow(shot, d, colour) > 0;
  };
  EXPECT_TRUE(rowHas(-1, 0xFFFE00));  // the header
  EXPECT_TRUE(rowHas(0, 0x00E5FF));
  EXPECT_TRUE(rowHas(1, 0x00FF03));
  EXPECT_TRUE(rowHas(2, 0xFFFE00));
  EXPECT_TRUE(rowHas(3, 0xFFFFFF));
  EXPECT_FALSE(rowHas(0, 0xFFFFFF));
  EXPECT_FALSE(rowHas(3, 0x00E5FF));

  panels.ImgDownpage(1).Click();
  EXPECT_EQ(panels.LblShowPage(1).Caption(), "2/3");
  panels.ImgDownpage(1).Click();
  panels.ImgDownpage(1).Click();  // on the last page: nothing
  EXPECT_EQ(panels.LblShowPage(1).Caption(), "3/3");

  // The refresh button comes back with the first second's pass 15.5 s after the request.
  const uint32_t asked = *st.rankRefreshTick;
  while (!panels.ImgRefresh.Enabled() && clock.tickMs - asked < 20000) {
    clock.Advance(50);
    t.PerTick(clock.tickMs, true);
  }
  EXPECT_GE(clock.tickMs - asked, 15500u);
  EXPECT_LT(clock.tickMs - asked, 16550u);
  EXPECT_TRUE(Shows(panels.ImgRefresh, 945));
  panels.ImgRefresh.Click();
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int32_t>>{{79, 101}}));
  EXPECT_FALSE(panels.ImgRefresh.Enabled());

  panels.ImgShowSort.ItemSelected();  // pressed again: closed
  EXPECT_FALSE(panels.Pic_sortDetail.Visible());
  EXPECT_TRUE(Sent().empty());
}

// The table's mouse move gives the tournament's buttons their normal pictures back.
TEST_F(MatchPanelsTest, TheTablesMouseMoveResetsTheHoverPictures) {
  OpenWith(7);
  panels.ImgShowMatch.ItemSelected();
  panels.ImgOpenMatchBtn.MouseMove(0, 0, 1, 1);
  panels.ImgCloseList(1).MouseMove(0, 0, 1, 1);
  panels.ImgDownpage(0).MouseMove(0, 0, 1, 1);
  panels.ImgDownpage(0).MouseMove(0, 0, 2, 2);
  EXPECT_TRUE(Shows(panels.ImgOpenMatchBtn, 953));
  EXPECT_TRUE(Shows(panels.ImgCloseList(1), 919));
  EXPECT_TRUE(Shows(panels.ImgDownpage(0), 938));
  panels.ResetHover();
  EXPECT_TRUE(Shows(panels.ImgOpenMatchBtn, 952));
  EXPECT_TRUE(Shows(panels.ImgCloseList(1), 918));
  EXPECT_TRUE(Shows(panels.ImgDownpage(0), 937));
  EXPECT_EQ(panels.ImgDownpage(0).Tag(), "0");
}

}  // namespace
}  // namespace tournament
