// The new-hand reset and the per-seat clear on the laid-out table, at both scales.
#include <gtest/gtest.h>

#include "table/controls.h"
#include "tests/hand/hand_fixture.h"

namespace hand_test {
namespace {

// The int16_t places are whole pixels, rounded after scaling, while the double ones keep the
// fraction: 550 x 0.78125 = 429.69 is expected as 430, but 250 x 0.78125 as 195.3125.
struct ResetCase {
  int width, height;
  int16_t cardTop, ownHandX;
  double ownHandLeft, waring0Left, imggpai2Top;
  bool pileStretched;
};

// A plain TEST and not a TEST_F, because a fixture is built once per test and each row here needs
// a table of its own size.
TEST(NewHandReset, PlacesFollowTheScreen) {
  const ResetCase cases[] = {
      {1280, 1024, 535, 550, 250, 126, 195, false},
      // 535 x 0.78125 = 417.97 rounds to 418; 120 x 0.78125; 220 x 0.78125.
      {800, 600, 418, 430, 195.3125, 93.75, 171.875, true},
  };
  for (const ResetCase& c : cases) {
    // TestBody is pure virtual in the gtest base, so it needs an empty override before a fixture
    // can be created by hand. gtest does not drive this object, so SetUp and TearDown are not run
    // for it and the constructor has to do all the preparation.
    struct Table : HandTable {
      Table(int w, int h) : HandTable(w, h) {}
      void TestBody() override {}
    } t(c.width, c.height);
    t.game().ResetTableForNewHand();
    SCOPED_TRACE(c.width);
    EXPECT_EQ(t.client.table.cardTop, c.cardTop);
    EXPECT_EQ(t.client.table.cardTopDrag, c.cardTop);
    EXPECT_EQ(t.own().handX, c.ownHandX);
    EXPECT_FLOAT_EQ(t.client.table.ownHandLeft, static_cast<float>(c.ownHandLeft));
    EXPECT_DOUBLE_EQ(t.ui().Waring[0].Left(), c.waring0Left);
    EXPECT_DOUBLE_EQ(t.ui().imggpai[2].Top(), c.imggpai2Top);
    EXPECT_EQ(t.ui().imgFaPai.Stretch(), c.pileStretched);
    EXPECT_FALSE(t.ui().imgFaPai.Visible());
    EXPECT_TRUE(t.client.hand.firstTurnOfHand);
    EXPECT_EQ(t.client.hand.finishedSeat, -1);
  }
}

// The reset reaches the chat's own windows and the card selection's drag, not stand-ins.
TEST_F(HandTable, TheResetHidesTheChatWindowsAndDropsADrag) {
  client.chat->Talk.Show();
  client.chat->huifu.Show();
  ui().FrmMovePai.SetVisible(true);
  ui().Shape1.SetVisible(true);
  // Client code reads the table state through client.table; the tests change it through Writable,
  // and the checks below read it back the normal way.
  table::Writable(*client.mainForm).dragging = true;
  table::Writable(*client.mainForm).moveNum = 3;
  table::Writable(*client.mainForm).pressedButton = 1;
  game().ResetTableForNewHand();
  EXPECT_FALSE(client.chat->Talk.Visible());
  EXPECT_FALSE(client.chat->huifu.Visible());
  EXPECT_FALSE(ui().FrmMovePai.Visible());
  EXPECT_FALSE(ui().Shape1.Visible());
  EXPECT_FALSE(client.table.dragging);
  EXPECT_EQ(client.table.moveNum, 0);
  EXPECT_EQ(client.table.pressedButton, -1);
}

// The first reset runs with the handNo the fixture starts with and leaves Left at 10. The same
// call with handNo 1 moves the player to 400.
TEST_F(HandTable, TheFirstHandLeavesTheBombAnimationWhereItIsLaterHandsPlaceIt) {
  ui().bombPlayer.Move(10, 20, 30, 40);
  game().ResetTableForNewHand();
  EXPECT_DOUBLE_EQ(ui().bombPlayer.Left(), 10);
  client.hand.handNo = 1;
  game().ResetTableForNewHand();
  EXPECT_DOUBLE_EQ(ui().bombPlayer.Left(), 400);
  EXPECT_DOUBLE_EQ(ui().bombPlayer.Width(), 225);
}

// The kept case comes first because a reset at handNo 0 wipes the captions, and the other order
// would have to fill them again.
TEST_F(HandTable, TheHistoryTotalsAreEmptiedOnlyBeforeTheFirstHand) {
  platform::ControlArray<platform::Label>& totals = client.scoreWindows->Hero().sunScore;
  for (int s = 0; s < 4; ++s) totals[s].SetCaption("12");
  client.hand.handNo = 1;
  game().ResetTableForNewHand();
  for (int s = 0; s < 4; ++s) EXPECT_EQ(totals[s].Caption(), "12") << s;
  client.hand.handNo = 0;
  game().ResetTableForNewHand();
  for (int s = 0; s < 4; ++s) EXPECT_EQ(totals[s].Caption(), "") << s;
}

// A multiplier of 3 leaves both caption and visibility as they were; with 0 the reset puts the
// caption back to 1 and hides the badge.
TEST_F(HandTable, AWealthMultiplierKeepsItsBadge) {
  ui().lbwealth.SetCaption("3");
  ui().lbwealth.SetVisible(true);
  client.dispatch.isWealthMutiple = 3;
  game().ResetTableForNewHand();
  EXPECT_EQ(ui().lbwealth.Caption(), "3");
  EXPECT_TRUE(ui().lbwealth.Visible());
  client.dispatch.isWealthMutiple = 0;
  game().ResetTableForNewHand();
  EXPECT_EQ(ui().lbwealth.Caption(), "1");
  EXPECT_FALSE(ui().lbwealth.Visible());
}

// Clearing marks a slot empty through ind = -1 and the seat through sum = 0. Value keeps the
// former card, so a reader has to go by sum or ind before it uses a Value.
TEST_F(HandTable, ClearingTheSeatsKeepsTheOldCardCodes) {
  Deal("BJ SJ W 2s 2c Ah Kh Kd Qs Jc Tc Td 9h 9s 8d 7c 7h 6s 5d 5c 4h 4s 3d 3c 3h Ac 6d");
  const cards::CardCode first = own().cards[0].Value;
  client.hand.InGame = true;
  game().ClearSeatHands();
  for (const cards::SeatRecord& seat : client.cards.custom) {
    EXPECT_EQ(seat.sum, 0);
    EXPECT_EQ(seat.score, 0);
    for (const cards::CardSlot& slot : seat.cards) EXPECT_EQ(slot.ind, -1);
  }
  EXPECT_EQ(own().cards[0].Value, first);
  EXPECT_FALSE(client.hand.InGame);
}

}  // namespace
}  // namespace hand_test
