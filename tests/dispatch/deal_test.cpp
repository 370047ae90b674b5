// Command 1 and command 8 on the whole client: which deals are taken and what they open, and
// the partner's hand laid face up.
#include <gtest/gtest.h>

#include "table/controls.h"
#include "tests/dispatch/seated_client.h"

namespace dispatch_test {
namespace {

// A full hand of 27 cards in mixed order, with both kinds of joker and a wild card, so that
// sorting has something to do.
constexpr std::string_view kMixedHand =
    "3d 9h Kd 5c SJ 7c 2s Ah 4h 6s Td Qs BJ Jc 8d 3c Tc Kh 7h 9s 2c 5d 4s 3h W Ac 6d";

class Dealt : public SeatedClient {
 protected:
  table::MainForm& f() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
};

TEST_F(Dealt, AFullDealOpensTheHand) {
  Receive(DealOf(kMixedHand, 10), 3000);
  EXPECT_TRUE(client.hand.InGame);
  EXPECT_TRUE(client.hand.handDealt);
  EXPECT_EQ(client.cards.custom[0].sum, 27);
  EXPECT_EQ(client.dispatch.SeatedCount, 4);
  EXPECT_EQ(client.dispatch.HandStarted, 1);
  EXPECT_TRUE(client.table.prevTrickReady);
  EXPECT_FALSE(client.table.showStartButton);
  EXPECT_TRUE(client.hand.dragDisabled);
  for (int i = 3; i <= 7; ++i)
    EXPECT_TRUE(ui().Operation[i].Visible() && ui().Operation[i].Enabled());
  EXPECT_TRUE(ui().imgTongHuaShun.Visible());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ui().lblNumpai[i].Caption(), "27");
  EXPECT_TRUE(client.hand.watchCardsOn);
  EXPECT_TRUE(ui().shapeWatchCards.Visible());
  EXPECT_FALSE(client.session.TimerKeepAlive.Enabled());
  // Counting the exact call catches a missing start sound as well as one played twice.
  EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(),
                       "PlaySoundFile /prog/../common/pelovan/start.wav once"),
            1);
  // The watch-cards countdown runs out after seven seconds.
  clock.Advance(8500);
  EXPECT_FALSE(client.hand.watchCardsOn);
  EXPECT_FALSE(ui().shapeWatchCards.Visible());
}

TEST_F(Dealt, ADealForAnotherSeatOnlyAnnouncesTheHand) {
  // Free leaving is allowed and the bomb picture shown beforehand, so finding both off afterwards
  // proves that the deal cleared them even though it was meant for another seat.
  client.States().tableSteps.AllowFreeLeave();
  ui().bombPlayer.SetVisible(true);
  Receive(DealOf(kMixedHand, 2, 8), 3000);
  EXPECT_FALSE(ui().bombPlayer.Visible());
  EXPECT_TRUE(ui().Bank.Visible());
  EXPECT_EQ(client.dispatch.SeatedCount, 4);
  EXPECT_FALSE(client.table.freeLeave);
  EXPECT_TRUE(client.economy.inHandForShop);  // the economy holds purchases until the result
  EXPECT_FALSE(client.hand.handDealt);
  EXPECT_FALSE(client.hand.InGame);
  EXPECT_EQ(client.cards.custom[0].sum, 0);
}

TEST_F(Dealt, ASecondDealOfTheHandIsIgnored) {
  Receive(DealOf(kMixedHand), 3000);
  const cards::CardCode first = client.cards.custom[0].cards[0].Value;
  // Twenty-seven equal cards differ from the first hand at nearly every place, so one slot is
  // enough to show whether the second deal was taken.
  Receive(
      DealOf("Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah Ah"),
      3000);
  EXPECT_EQ(client.cards.custom[0].cards[0].Value, first);
  EXPECT_EQ(client.cards.custom[0].sum, 27);
}

TEST_F(Dealt, ADealOfAnotherCountOpensTheHandWithoutCards) {
  session::Record deal = DealOf(kMixedHand, 11);
  // Overwrites the card count in the finished record, so the count no longer agrees with the 27
  // cards. The hand still opens and shows its level, but no cards are laid.
  deal[8] = 20;
  Receive(deal, 3000);
  EXPECT_EQ(client.cards.custom[0].sum, 0);
  EXPECT_TRUE(client.hand.InGame);
  EXPECT_EQ(ui().lbljipai[2].Caption(), "J");
  EXPECT_TRUE(client.hand.watchCardsOn);
}

TEST_F(Dealt, LevelsReadAsTheBoardShowsThem) {
  struct Case {
    uint8_t ours, theirs, played, owner;
    const char *ourCaption, *theirCaption, *playedCaption;
    platform::Color playedColour;
  };
  // The order of the rows matters: the last one sends levels 1 and 15, which have no caption, and
  // expects the "2" and "K" left by the row before.
  const Case cases[] = {
      {10, 11, 14, kOwnSeat, "10", "J", "A", 0x0000FF00},
      {2, 13, 12, 1, "2", "K", "Q", 0x0000FF00},  // the partner's seat: our level
      {1, 15, 3, 8, "2", "K", "3", 0x000000FF},   // unknown ranks keep the old caption
  };
  for (const Case& c : cases) {
    // Without this the second and third deals would be ignored as repeats of a hand already dealt.
    client.hand.handDealt = false;
    hand::DealRecord deal;
    deal.seatBit = kOwnSeat;
    deal.dealCount = 0;
    deal.dealLevel = c.played;
    deal.dealOurLevel = c.ours;
    deal.dealTheirLevel = c.theirs;
    deal.dealLevelOwner = c.owner;
    Receive(Tagged(hand::WriteDeal(deal)), 200);
    EXPECT_EQ(ui().lbljipai[0].Caption(), c.ourCaption);
    EXPECT_EQ(ui().lbljipai[1].Caption(), c.theirCaption);
    EXPECT_EQ(ui().lbljipai[2].Caption(), c.playedCaption);
    EXPECT_EQ(ui().lbljipai[2].ForeColor(), c.playedColour);
    EXPECT_TRUE(ui().lbljipai[0].Visible());
  }
}

// The deal still counts as taken and the level is shown, but the hand, its buttons and the
// countdown stay closed.
TEST_F(Dealt, WhileLeavingTheDealOpensNothing) {
  client.session.leavingTable = true;
  Receive(DealOf(kMixedHand), 3000);
  EXPECT_TRUE(client.hand.handDealt);
  EXPECT_FALSE(client.hand.InGame);
  EXPECT_TRUE(ui().lbljipai[2].Visible());
  EXPECT_FALSE(ui().Operation[3].Visible());
  EXPECT_FALSE(client.hand.watchCardsOn);
}

// The first deal only lifts the hold and leaves the record in its buffer. The two later deals find
// no hold, and between them the record must go out exactly once.
TEST_F(Dealt, AHeldPluginRecordGoesOutOnce) {
  client.session.HeldPropMsg1[session::kCmdOffset] = 45;
  client.session.holdPropMsg1 = true;
  client.session.HoldLeaveMsg = true;
  Receive(DealOf(kMixedHand), 3000);
  EXPECT_FALSE(client.session.holdPropMsg1);
  EXPECT_FALSE(client.session.HoldLeaveMsg);
  // Still held when the deal came: not sent.
  EXPECT_EQ(client.session.HeldPropMsg1[session::kCmdOffset], 45);
  client.hand.handDealt = false;
  Receive(DealOf(kMixedHand), 3000);
  client.hand.handDealt = false;
  Receive(DealOf(kMixedHand), 3000);
  int plugin = 0;
  for (const session::Record& r : SentRecords()) plugin += r[session::kCmdOffset] == 45;
  EXPECT_EQ(plugin, 1);
}

TEST_F(Dealt, AResetDuringTheDealAnimationEndsTheDeal) {
  int pumps = 0;
  clock.onPump = [&] {
    // The reset runs from inside the wait of the deal animation, so the deal has to notice on its
    // return that the table was cleared, or it would go on to open a hand that no longer exists.
    if (++pumps == 30) client.game->ResetTableForNewHand();
  };
  Receive(DealOf(kMixedHand), 3000);
  // The callback refers to the local counter, so it must be removed before this function ends.
  clock.onPump = nullptr;
  EXPECT_EQ(client.cards.custom[0].sum, 0);
  EXPECT_FALSE(client.hand.InGame);
  EXPECT_FALSE(ui().lbljipai[2].Visible());
  EXPECT_FALSE(client.hand.watchCardsOn);
}

// Command 8.
session::Record PartnerHandOf(std::string_view notation, int count = -1) {
  hand::PartnerHand hand;
  hand.partnerCards = cards::Cards(notation);
  // A negative count means the real number of cards. Any other value goes into the record as it
  // is, so a test can send a count that disagrees with the cards, such as 28 for 27.
  hand.partnerCount = static_cast<uint8_t>(count < 0 ? hand.partnerCards.size() : count);
  return Tagged(hand::WritePartnerHand(hand));
}

TEST_F(Dealt, ThePartnersHandLiesFaceUpSortedByValue) {
  Receive(DealOf(kMixedHand), 3000);
  ui().Waring[1].SetVisible(true);
  Receive(PartnerHandOf(kMixedHand), 200);
  const cards::SeatRecord& partner = client.cards.custom[2];
  EXPECT_TRUE(client.hand.partnerCardsShown);
  EXPECT_FALSE(ui().Waring[1].Visible());
  EXPECT_EQ(partner.sum, 27);
  const cards::CardCode firstThree[] = {partner.cards[0].Value, partner.cards[1].Value,
                                        partner.cards[2].Value};
  // The hand is parsed without a level, which makes its W the 2h. It sorts above the aces, right
  // after the jokers.
  EXPECT_EQ(cards::CardNames(firstThree, 3), "BJ SJ 2h");
  EXPECT_EQ(partner.cards[0].ind, 0);  // the slots keep their own pictures
  const platform::Image& first = ui().cardImage2[0];
  EXPECT_TRUE(first.Visible());
  EXPECT_FLOAT_EQ(static_cast<float>(first.Left()), 560 - 302.4f);
  EXPECT_DOUBLE_EQ(first.Top(), 116);
}

TEST_F(Dealt, ThePartnersRowTakesThePicturesItsPlaysLeft) {
  Receive(DealOf(kMixedHand), 3000);
  // Seventeen pictures are used up by plays and ten cards remain, so the row must take pictures 17
  // to 26, the last ten of 27.
  client.hand.seatCardStart[2] = 17;
  client.cards.custom[2].sum = 10;
  Receive(PartnerHandOf("Ac Kc Qc Jc Tc 9c 8c 7c 6c 5c"), 200);
  EXPECT_EQ(client.cards.custom[2].cards[0].ind, 17);
  EXPECT_EQ(client.cards.custom[2].cards[9].ind, 26);
  // The row's left edge depends on its length: 27 cards start 302.4 left of 560 and ten cards
  // 134.1, which is 9.9 for each card more.
  EXPECT_FLOAT_EQ(static_cast<float>(ui().cardImage2[17].Left()), 560 - 134.1f);
}

TEST_F(Dealt, APartnersHandThatDoesNotFitIsDropped) {
  struct Case {
    const char* name;
    session::Record record;
    int16_t used;
  };
  const Case cases[] = {
      {"no cards", PartnerHandOf("", 0), 0},
      {"28 cards", PartnerHandOf(kMixedHand, 28), 0},
      {"more than the pictures left", PartnerHandOf("Ac Kc Qc Jc Tc 9c 8c"), 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client.hand.seatCardStart[2] = c.used;
    // The 5 is a marker that none of these records would produce, so finding it again shows the
    // seat was left untouched.
    client.cards.custom[2].sum = 5;
    Receive(c.record, 200);
    EXPECT_FALSE(client.hand.partnerCardsShown);
    EXPECT_EQ(client.cards.custom[2].sum, 5);
  }
  session::Record bad = PartnerHandOf("Ac Kc Qc");
  // The cards start at byte 16 with four bytes each, and the rank is the second byte of a card, so
  // this hits the second card.
  bad[16 + 4 + 1] = 1;  // the second card's rank 1 is no card
  // The last row left all 27 pictures used, which alone would drop the record. Going back to 0
  // leaves the bad rank as the only reason.
  client.hand.seatCardStart[2] = 0;
  Receive(bad, 200);
  EXPECT_FALSE(client.hand.partnerCardsShown);
  EXPECT_EQ(client.cards.custom[2].sum, 5);
}

}  // namespace
}  // namespace dispatch_test
