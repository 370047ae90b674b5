// The tribute button: its picture for the raised cards, and what a press gives, sends and leaves
// on the table.
#include <gtest/gtest.h>

#include <functional>

#include "cards/seat_hands.h"
#include "table/controls.h"
#include "table/tribute_display.h"
#include "tests/hand/hand_fixture.h"
#include "tests/session/record_bytes.h"

namespace hand_test {
namespace {

using app::testing::ShowsPicture;
using session::testing::Golden;

// 27 cards of level 2; the notation gives them ids 1, 2, ... in this order.
constexpr std::string_view kTributeHand =
    "BJ SJ 2s As Ah Kd Qd Jd Td 9d 8d 7d 6d 5d 4d 3d Kc Qc Jc Tc 9c 8c 7c 6c 5c 4c 3c";
// The same with a wild heart (id 1) in place of the big joker.
constexpr std::string_view kWildHand =
    "W SJ 2s As Ah Kd Qd Jd Td 9d 8d 7d 6d 5d 4d 3d Kc Qc Jc Tc 9c 8c 7c 6c 5c 4c 3c";

class TributeButton : public HandTable {
 protected:
  TributeButton() { client.dispatch.SessionTag = {0x5A, 0xA5}; }

  // The dealt hand with the own seat to pay or return, as the tribute phase leaves the table.
  void Start(std::string_view hand, bool pay) {
    Deal(hand);
    client.hand.InGame = true;
    client.hand.tributePhase = true;
    (pay ? client.hand.payTributeTurn : client.hand.returnTributeTurn) = true;
    client.hand.tributeCountdownOn = true;
    for (platform::Image* c :
         {&ui().imggong, &ui().imgdedai, &ui().Shape2, &ui().imgNum, &ui().imgDirection})
      c->SetVisible(true);
  }
  void Press() { ui().imggong.Click(); }
  bool ButtonShows(int entry) {
    return ShowsPicture(ui().imggong, form().PicIds().TributePicId[entry]);
  }
  bool Holds(std::string_view card) { return SlotOf(card) >= 0; }
};

TEST_F(TributeButton, ThePictureTellsWhetherTheRaisedCardMayGo) {
  struct Case {
    std::string_view hand;
    bool pay;
    const char* raised;
    int entry;  // of TributePicId: 0 pay no, 1 pay yes, 2 return no, 3 return yes
  } cases[] = {
      {kTributeHand, true, "", 0},    {kTributeHand, true, "BJ SJ", 0},
      {kTributeHand, true, "SJ", 0},  {kTributeHand, true, "BJ", 1},
      {kTributeHand, false, "", 2},   {kTributeHand, false, "As", 3},
      {kTributeHand, false, "3c", 3}, {kWildHand, false, "W", 2},
      {kWildHand, true, "W", 0},      {kWildHand, true, "SJ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.raised) + (c.pay ? " pay" : " return"));
    Start(c.hand, c.pay);
    client.hand.payTributeTurn = c.pay;
    client.hand.returnTributeTurn = !c.pay;
    Raise(c.raised);
    client.game->isCanGPai(client.mainForm->RaisedOwnCards());
    EXPECT_TRUE(ButtonShows(c.entry));
  }
  // Two raised, then one of them lowered so that the allowed card remains.
  Start(kTributeHand, true);
  Raise("BJ 3c");
  client.game->isCanGPai(client.mainForm->RaisedOwnCards());
  EXPECT_TRUE(ButtonShows(0));
  ui().cardImage0[own().cards[SlotOf("3c")].ind].SetTop(client.table.cardTop);
  client.game->isCanGPai(client.mainForm->RaisedOwnCards());
  EXPECT_TRUE(ButtonShows(1));
}

TEST_F(TributeButton, APressPaysTheRaisedCard) {
  Start(kTributeHand, true);
  table::Writable(*client.mainForm).hintIndex = 3;
  table::Writable(*client.mainForm).hintBuilt = true;
  table::Writable(*client.mainForm).flushHintIndex = 2;
  table::Writable(*client.mainForm).raisedCount = 1;
  Raise("BJ");
  const int16_t element = own().cards[SlotOf("BJ")].ind;
  Press();

  const auto queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0], Golden({{2, "0003"}, {6, "04"}, {8, "01 01"}, {260, "5a a5"}}));
  EXPECT_EQ(client.hand.tributeCardId, 1);
  EXPECT_EQ(client.hand.tributeCardIdx, element);
  EXPECT_FALSE(ui().cardImage0[element].Visible());

  // The hand one card less, laid out again around its anchor.
  ASSERT_EQ(own().sum, 26);
  EXPECT_FALSE(Holds("BJ"));
  const double sx = form().TableScale().x;
  for (int u = 0; u < own().sum; ++u) {
    const platform::Image& card = ui().cardImage0[own().cards[u].ind];
    EXPECT_TRUE(card.Visible()) << u;
    EXPECT_DOUBLE_EQ(card.Left(), cards::OwnRowLeft(own().handX, 26, u, card.Width(), sx)) << u;
  }
  EXPECT_EQ(own().cards[26].ind, -1);

  // The tribute turn is over; the hint lists start again from the new hand.
  EXPECT_FALSE(client.hand.tributePhase);
  EXPECT_FALSE(client.hand.payTributeTurn);
  EXPECT_FALSE(client.hand.tributeCountdownOn);
  for (platform::Image* c :
       {&ui().imggong, &ui().imgdedai, &ui().Shape2, &ui().imgNum, &ui().imgDirection})
    EXPECT_FALSE(c->Visible());
  EXPECT_EQ(client.table.hintIndex, 0);
  EXPECT_FALSE(client.table.hintBuilt);
  EXPECT_EQ(client.table.flushHintIndex, 0);
  EXPECT_EQ(client.table.raisedCount, 0);
}

// A click on the button gives the raised card.
TEST_F(TributeButton, AClickGivesTheRaisedCard) {
  Start(kTributeHand, true);
  Raise("BJ");
  ui().imggong.Click();
  EXPECT_EQ(Queued().size(), 1u);
  EXPECT_FALSE(Holds("BJ"));
  EXPECT_FALSE(ui().imggong.Visible());
}

TEST_F(TributeButton, APressReturnsAnyCardButTheWildOne) {
  Start(kTributeHand, false);
  Raise("3c");
  Press();
  const auto queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0], Golden({{2, "0003"}, {6, "04"}, {8, "02 1b"}, {260, "5a a5"}}));
  EXPECT_EQ(own().sum, 26);
  EXPECT_FALSE(Holds("3c"));
  EXPECT_FALSE(client.hand.returnTributeTurn);
}

TEST_F(TributeButton, APressThatCannotGiveDoesNothing) {
  struct Case {
    const char* name;
    std::function<void(TributeButton&)> setUp;
  } cases[] = {
      {"nothing raised", [](TributeButton&) {}},
      {"two raised", [](TributeButton& t) { t.Raise("BJ 3c"); }},
      {"the small joker while holding the big", [](TributeButton& t) { t.Raise("SJ"); }},
      {"outside a hand",
       [](TributeButton& t) {
         t.Raise("BJ");
         t.client.hand.InGame = false;
       }},
      {"offline",
       [](TributeButton& t) {
         t.Raise("BJ");
         t.client.session.isOnline = false;
       }},
      {"no tribute due",
       [](TributeButton& t) {
         t.Raise("BJ");
         t.client.hand.payTributeTurn = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kTributeHand, true);
    c.setUp(*this);
    Press();
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(own().sum, 27);
    EXPECT_TRUE(client.hand.tributePhase);
    EXPECT_TRUE(ui().imggong.Visible());
    EXPECT_EQ(client.hand.tributeCardIdx, -1);
  }
}

TEST_F(TributeButton, OnlyTheGivenCardLeavesTheRow) {
  Start(kTributeHand, true);
  Raise("BJ");
  // A card lifted by a press, not raised: it stays in the hand.
  platform::Image& lifted = ui().cardImage0[own().cards[SlotOf("Kd")].ind];
  lifted.SetTop(client.table.cardTop - 5);
  Press();
  EXPECT_EQ(Queued().size(), 1u);
  EXPECT_EQ(own().sum, 26);
  EXPECT_FALSE(Holds("BJ"));
  EXPECT_TRUE(Holds("Kd"));
  EXPECT_TRUE(lifted.Visible());
}

}  // namespace
}  // namespace hand_test
