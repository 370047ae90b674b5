// The end-of-hand result on the whole client's table, the records handed in as the dispatcher
// does: the four records gathered, the table cleared and the hands turned up, the board, the
// history and the seat panels filled, the board saved and shown two seconds later, the ready
// countdown; the board of any hand of the session opened again from the history.
#include <gtest/gtest.h>

#include <QListWidget>
#include <filesystem>
#include <fstream>

#include "hand/records_file.h"
#include "table/controls.h"
#include "tests/hand/hand_fixture.h"
#include "tests/platform/forms_test_util.h"
#include "uikit/file_bytes.h"
#include "uikit/ini.h"

namespace hand_test {
namespace {

using app::testing::ListRows;
using app::testing::ResultsOf;

class ResultDisplay : public HandTable {
 protected:
  ResultDisplay() {
    Deal(kHand);
    client.hand.InGame = client.hand.handDealt = true;
    for (int s = 0; s < 4; ++s) {
      client.dispatch.seatAvatar[s] = {app::testing::kNames[s], std::to_string(s + 3)};
      client.dispatch.Detail[s].gold = 1000;
    }
  }
  hand::ScoreWindows& windows() { return *client.scoreWindows; }
  // The records through the dispatcher, which empties the board's lists for each.
  void Results(const std::array<session::Record, 4>& records) {
    for (const session::Record& r : records) Dispatch(r);
  }
  std::string Sysmsg(int line) { return ui().Sysmsg[line].List(0); }
  uikit::ClassIniFile RecordsFile() {
    uikit::ClassIniFile file;
    file.INIFileName = client.dataDir + "/info.qx";
    return file;
  }
};

TEST_F(ResultDisplay, TheFourthRecordShowsTheHand) {
  const auto records = ResultsOf(300);
  for (int i = 0; i < 3; ++i) Dispatch(records[i]);
  EXPECT_EQ(windows().Hero().Num.ListCount(), 0);
  EXPECT_TRUE(client.hand.InGame);
  EXPECT_EQ(ui().Cash[0].Caption(), "");

  Dispatch(records[3]);
  hand::HeroForm& hero = windows().Hero();
  hand::ScoreForm& score = windows().Score();
  EXPECT_EQ(ListRows(hero.Num), std::vector<std::string>{"1        "});
  const std::string grades[] = {"300", "-300", "300", "-300"};
  const std::string cash[] = {"1300金币", "700金币", "1300金币", "700金币"};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(ListRows(hero.Grade[s]), std::vector<std::string>{grades[s]}) << s;
    EXPECT_EQ(hero.sunScore[s].Caption(), grades[s]) << s;
    EXPECT_EQ(ui().Cash[s].Caption(), cash[s]) << s;
    EXPECT_EQ(ui().Level[s].Caption(), "第五级") << s;
    EXPECT_EQ(score.ID[s].Caption(), app::testing::kNames[s]) << s;
    EXPECT_EQ(score.State[s].List(0), "房间底金：100金币") << s;
    EXPECT_EQ(score.State[s].ForeColor(), s % 2 == 0 ? 128u : 0u) << s;
    EXPECT_EQ(client.cards.custom[s].sum, 0) << s;
  }
  EXPECT_EQ(ListRows(score.State[4]), std::vector<std::string>{"最终分：300金币"});
  EXPECT_EQ(client.dispatch.Detail[0].wins, 1);
  EXPECT_EQ(client.dispatch.Detail[1].losses, 1);
  // The two cards each losing seat still holds lie face up.
  for (int element : {0, 1}) {
    EXPECT_TRUE(ui().cardImage1[element].Visible());
    EXPECT_TRUE(ui().cardImage3[element].Visible());
  }

  // Ready for the next hand.
  EXPECT_FALSE(client.hand.InGame || client.hand.handDealt || client.table.AnNiuUsed[2]);
  EXPECT_TRUE(client.hand.readyCountdownOn);
  EXPECT_EQ(client.hand.readySecs, 15);
  EXPECT_TRUE(ui().imgNum.Visible());
  EXPECT_FALSE(ui().imgDirection.Visible());
  EXPECT_EQ(Sysmsg(0), "请点击【继续】按钮继续游戏！");
  EXPECT_EQ(Sysmsg(1), "游戏将在15秒内开始");
  EXPECT_EQ(client.table.resultMode, 2);
  EXPECT_EQ(RecordsFile().GetIniKey("juNum:1", "count( 4 )( 0 )"), "最终分：300金币");

  // The board comes up once more than two seconds have passed, owned by the table.
  EXPECT_TRUE(client.economy.scorePanelPending);
  clock.Advance(2000);
  client.economyModule->PerTickWork();
  EXPECT_FALSE(score.Visible());
  clock.Advance(50);
  client.economyModule->PerTickWork();
  EXPECT_TRUE(score.Visible());
  EXPECT_EQ(score.Owner(), &form());
  EXPECT_FALSE(client.economy.scorePanelPending);
  EXPECT_EQ(score.Left(), (form().Width() - score.Width()) / 2 + form().Left());
  EXPECT_EQ(score.Top(), (form().Height() - score.Height()) / 2 + form().Top() + 450);
}

TEST_F(ResultDisplay, OnlyTheSeatThatActedLastKeepsItsTableCards) {
  auto onTable = [&](int seat, int element) {
    (*form().SeatCards(seat))[element].SetVisible(true);
    client.hand.tableCards[seat][0] = static_cast<int16_t>(element);
    client.hand.tableCards[seat][hand::kTableCountEntry] = 1;
  };
  onTable(0, 30);
  onTable(1, 20);
  onTable(3, 21);
  client.hand.lastActedSeat = 3;
  Results(ResultsOf(100));
  EXPECT_FALSE(ui().cardImage0[30].Visible());
  EXPECT_FALSE(ui().cardImage1[20].Visible());
  EXPECT_TRUE(ui().cardImage3[21].Visible());
}

TEST_F(ResultDisplay, OutsideCardsNeverReachThePictures) {
  client.hand.partnerCardsShown = true;
  client.cards.custom[2].cards[0].Value = cards::Cards("BJ").at(0);
  auto records = ResultsOf(100, 100, "5s 6s 7s");
  // Seat 1 counts 200 and names a code outside the deck between its cards, and an ace whose id
  // byte has its top bit set.
  records[1][16] = 200;
  session::WriteLe32(records[1], 20 + 4 * 1, 0x0000FF08);
  session::WriteLe32(records[1], 20 + 4 * 5, 0x80000E04);
  // The partner names cards too, but its hand already lies face up.
  records[2][16] = 1;
  session::WriteLe32(records[2], 20, static_cast<uint32_t>(cards::Cards("3d").at(0)));
  const size_t hallCalls = hall.calls.size();
  Results(records);
  for (int element = 0; element < 3; ++element) EXPECT_TRUE(ui().cardImage1[element].Visible());
  EXPECT_FALSE(ui().cardImage1[3].Visible());
  EXPECT_EQ(client.cards.custom[1].cards[0].Value & 0xFFFF, 0x0E04);  // the ace sorts first
  EXPECT_EQ(client.cards.custom[2].cards[0].Value, cards::Cards("BJ").at(0));
  EXPECT_EQ(hall.calls.size(), hallCalls);  // the hall window is not brought back
  EXPECT_EQ(shell.ends, 0);
  EXPECT_EQ(windows().Hero().Num.ListCount(), 1);
}

TEST_F(ResultDisplay, WatchModeHiddenPlayAndAMinimisedTable) {
  struct Case {
    const char* name;
    bool watch, hidden, minimised;
    bool countdown;
    int16_t seconds;
    bool boardPending;
  };
  const Case cases[] = {
      {"watching", true, false, false, false, 0, true},
      {"hidden play", false, true, false, true, 1, true},
      {"minimised", false, false, true, true, 15, false},
  };
  for (const Case& c : cases) {
    client.session.cmdLine.watchMode = c.watch;
    table::Writable(*client.mainForm).hiddenPlay = c.hidden;
    form().SetWindowState(c.minimised ? 1 : 0);
    client.session.cd = {};
    client.hand.readyCountdownOn = false;
    client.hand.readySecs = 0;
    client.economy.scorePanelPending = false;
    Results(ResultsOf(100));
    EXPECT_EQ(client.hand.readyCountdownOn, c.countdown) << c.name;
    EXPECT_EQ(client.hand.readySecs, c.seconds) << c.name;
    EXPECT_EQ(Sysmsg(1), "游戏将在15秒内开始") << c.name;
    EXPECT_EQ(client.economy.scorePanelPending, c.boardPending) << c.name;
  }
}

// A point inside row r of a list, in its window's pixels.
QPoint RowAt(platform::ListBox& list, int r) {
  auto* widget = static_cast<QListWidget*>(list.Widget());
  const QRect rect = widget->visualItemRect(widget->item(r));
  return widget->viewport()->mapTo(widget->window(), rect.center());
}

TEST_F(ResultDisplay, AnOversizedRecordsFileIsSetAsideAndTheHandSavedAfresh) {
  const std::string path = RecordsFile().INIFileName;
  std::filesystem::create_directories(client.dataDir);
  std::ofstream(path, std::ios::binary) << std::string(uikit::kMaxDataFileBytes + 1, 'x');
  Results(ResultsOf(300));
  EXPECT_LT(std::filesystem::file_size(path), 100'000u);
  EXPECT_EQ(RecordsFile().GetIniKey("juNum:1", "name( 1 )"), "东");
  EXPECT_EQ(std::filesystem::file_size(path + ".old"), uikit::kMaxDataFileBytes + 1);
}

TEST_F(ResultDisplay, EachHandIsSavedAndTheHistoryOpensItsBoardAgain) {
  for (int hand = 1; hand <= 7; ++hand) Results(ResultsOf(10 * hand, 100 + hand));
  hand::HeroForm& hero = windows().Hero();
  hand::ScoreForm& score = windows().Score();
  ASSERT_EQ(hero.Num.ListCount(), 7);
  EXPECT_EQ(hero.Num.List(6), "7        ");
  uikit::ClassIniFile file = RecordsFile();
  EXPECT_EQ(file.GetIniKey("juNum:7", "count( 0 )( 0 )"), "房间底金：107金币");
  EXPECT_EQ(file.GetIniKey("juNum:7", "name( 1 )"), "东");
  EXPECT_EQ(file.GetIniKey("juNum:7", "PicIndex( 1 )"), "4");
  EXPECT_EQ(file.GetIniKey("juNum:7", "count( 0 ) ForeColor"), "128");

  // A double click on the third row shows the board of hand 3 where it last stood.
  hero.Show();
  QCoreApplication::processEvents();
  score.Move(300, 450);
  forms_test::DoubleClick(hero, RowAt(hero.Num, 2));
  QCoreApplication::processEvents();
  EXPECT_EQ(hero.Num.ListIndex(), 2);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(hero.Grade[s].ListIndex(), 2) << s;
  EXPECT_TRUE(score.Visible());
  EXPECT_EQ(score.Left(), 300);
  EXPECT_EQ(score.State[0].List(0), "房间底金：103金币");
  EXPECT_EQ(score.State[2].ForeColor(), 128u);
  EXPECT_EQ(score.ID[3].Caption(), "西");

  // A damaged section loads what it can; a section this session did not save is not offered.
  file.WriteIniKey("juNum:5", "count( 0 )", "99999");
  file.WriteIniKey("juNum:5", "count( 5 )", "");
  file.WriteIniKey("juNum:9", "count( 0 )", "1");
  windows().LoadHandRecord(5);
  EXPECT_EQ(score.State[0].ListCount(), hand::kMaxBoardRows);
  EXPECT_EQ(score.State[0].List(0), "房间底金：105金币");
  EXPECT_EQ(score.State[5].List(0), "最终分：- 30金币");  // list 5 kept from hand 3
  windows().LoadHandRecord(9);
  EXPECT_EQ(score.State[0].ListCount(), hand::kMaxBoardRows);
}

TEST_F(ResultDisplay, TheHistoryListsFollowEachOtherAndTheWindowsClose) {
  hand::HeroForm& hero = windows().Hero();
  hand::ScoreForm& score = windows().Score();
  for (int i = 0; i < 30; ++i) {
    hero.Num.AddItem(std::to_string(i + 1));
    for (int s = 0; s < 4; ++s) hero.Grade[s].AddItem(std::to_string(i));
  }
  hero.Show();
  QCoreApplication::processEvents();
  hero.Grade[2].SetTopIndex(3);
  forms_test::Press(hero, RowAt(hero.Grade[2], 4));
  forms_test::Release(hero, RowAt(hero.Grade[2], 4));
  EXPECT_EQ(hero.Num.ListIndex(), 4);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(hero.Grade[s].ListIndex(), 4) << s;
    EXPECT_EQ(hero.Grade[s].TopIndex(), 3) << s;
  }
  EXPECT_EQ(hero.Num.TopIndex(), 3);

  // A right press does not move the window; the close button lights, goes back and closes.
  const double left = hero.Left(), top = hero.Top();
  forms_test::Press(hero, QPoint(300, 60), Qt::RightButton);
  forms_test::MoveTo(hero, QPoint(350, 90));
  forms_test::Release(hero, QPoint(350, 90), Qt::RightButton);
  EXPECT_EQ(hero.Left(), left);
  EXPECT_EQ(hero.Top(), top);
  hero.Image1[0].MouseMove(0, 0, 75, 75);
  EXPECT_TRUE(hero.Image1[1].Visible());
  EXPECT_FALSE(hero.Image1[0].Visible());
  hero.MouseMove(0, 0, 4500, 900);
  EXPECT_TRUE(hero.Image1[0].Visible());
  EXPECT_FALSE(hero.Image1[1].Visible());
  hero.Image1[0].MouseMove(0, 0, 75, 75);
  hero.Image1[1].Click();
  EXPECT_FALSE(hero.Visible());

  // A double click on an empty history loads nothing and still brings the board up.
  hero.Num.Clear();
  score.State[0].AddItem("原来的");
  hero.Show();
  QCoreApplication::processEvents();
  forms_test::DoubleClick(hero, forms_test::At(hero.Num, 20, 20));
  EXPECT_TRUE(score.Visible());
  EXPECT_EQ(score.State[0].List(0), "原来的");
}

}  // namespace
}  // namespace hand_test
