// The plain table layout and the tournament bar on the real table window.
#include "tournament/table_layout.h"

#include <gtest/gtest.h>

#include "table/controls.h"
#include "tests/support/test_client.h"

namespace tournament {
namespace {

// form() and ui() dereference client.mainForm without a check, so SetUp shows the table before a
// test uses either.
class TableLayoutTest : public ::testing::Test, public app::testing::TestClient {
 protected:
  void SetUp() override { app::ShowTable(client, 1280, 1024); }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
};

TEST_F(TableLayoutTest, PlainTableShowsThePrizeBarAndHidesTheTournamentLabels) {
  // The start state is the opposite of the expected one, with captions filled in, so the
  // assertions below pass only if ShowMainFormByMatchType really changes each control.
  for (int seat = 0; seat < 4; ++seat) {
    ui().lbl_score[seat].SetVisible(true);
    ui().lbl_sort[seat].SetVisible(true);
    ui().Cash[seat].SetVisible(false);
    ui().Level[seat].SetVisible(false);
  }
  ui().pic_matchinfo.SetVisible(true);
  for (int k = 0; k < 3; ++k) {
    ui().lbl_matchinfo[k].SetCaption("9");
    ui().lbl_matchinfo[k].SetVisible(true);
  }
  ui().lbl_matchtime.SetCaption("12:00:00");
  ui().lbl_matchtime.SetVisible(true);
  // The prize bar belongs to the economy module and not to the table form, so the call takes it as
  // a separate argument.
  platform::PictureBox& prizeBar = client.economyModule->bar.Pic_prize;
  prizeBar.SetVisible(false);

  ShowMainFormByMatchType(form(), prizeBar);

  EXPECT_TRUE(prizeBar.Visible());
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_FALSE(ui().lbl_score[seat].Visible()) << seat;
    EXPECT_FALSE(ui().lbl_sort[seat].Visible()) << seat;
    EXPECT_TRUE(ui().Cash[seat].Visible()) << seat;
    EXPECT_TRUE(ui().Level[seat].Visible()) << seat;
  }
  EXPECT_FALSE(ui().pic_matchinfo.Visible());
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(ui().lbl_matchinfo[k].Caption(), "") << k;
    EXPECT_FALSE(ui().lbl_matchinfo[k].Visible()) << k;
  }
  EXPECT_EQ(ui().lbl_matchtime.Caption(), "");
  EXPECT_FALSE(ui().lbl_matchtime.Visible());
}

TEST_F(TableLayoutTest, RosterHeadValueGoesToTheBarsThirdLabel) {
  // The bar writes to the labels of the form it is given, so the result can be read back through
  // ui().
  FormMatchInfoBar bar(form());
  int16_t playerInfoCount = 3;
  session::Record r{};
  // The value is stored low byte first: 0x10 + 0x27 * 256 = 16 + 9984 = 10000. Read in the other
  // order the bytes would give 4135.
  r[16] = 0x10;
  r[17] = 0x27;
  State match;
  MsgDecode_47(r, match, client.cards, playerInfoCount, bar);
  EXPECT_EQ(ui().lbl_matchinfo[2].Caption(), "10000");
  EXPECT_EQ(ui().lbl_matchinfo[0].Caption(), "");
}

}  // namespace
}  // namespace tournament
