// The dealt hand and its animation on the fake clock.
#include <gtest/gtest.h>

#include "cards/seat_hands.h"
#include "tests/hand/hand_fixture.h"
#include "tests/hand/tick_counter.h"

namespace hand_test {
namespace {

constexpr std::string_view kMixedHand =
    "3d 9h Kd 5c SJ 7c 2s Ah 4h 6s Td Qs BJ Jc 8d 3c Tc Kh 7h 9s 2c 5d 4s 3h W Ac 6d";

TEST_F(HandTable, AFullDealShowsTwentySevenCardsSortedByValueAfterItsAnimation) {
  TickCounter counter(ui().trmMovePai);
  Deal(kMixedHand, 2);
  // Six cycles of four flights: 3 ticks down, 5 right, 2 up, 5 left.
  EXPECT_EQ(counter.ticks, 90);
  EXPECT_EQ(own().sum, 27);
  std::vector<cards::CardCode> row;
  for (int i = 0; i < own().sum; ++i) row.push_back(own().cards[i].Value);
  EXPECT_EQ(cards::CardNames(row.data(), 27),
            "BJ SJ 2h 2s 2c Ah Ac Kh Kd Qs Jc Tc Td 9s 9h 8d 7h 7c 6s 6d 5c 5d 4s 4h 3h 3c 3d");
  double left = -1;
  for (int i = 0; i < 27; ++i) {
    const platform::Image& card = ui().cardImage0[own().cards[i].ind];
    EXPECT_TRUE(card.Visible());
    EXPECT_TRUE(card.Enabled());
    EXPECT_EQ(card.Top(), client.table.cardTop);
    EXPECT_GT(card.Left(), left);
    left = card.Left();
  }
  EXPECT_FLOAT_EQ(ui().cardImage0[own().cards[0].ind].Left(), 247.6f);
  EXPECT_NEAR(client.table.cardOverlap, 18.92, 1e-4);
  EXPECT_TRUE(client.hand.handReceived);
  EXPECT_EQ(client.cards.sortMode, cards::kByValue);
  for (int s = 1; s < 4; ++s) {
    EXPECT_EQ(client.cards.custom[s].sum, 27);
    EXPECT_EQ(client.cards.custom[s].cards[32].ind, 32);
  }
  EXPECT_EQ(own().cards[27].ind, 27);
  EXPECT_FALSE(ui().imgFaPai.Visible());
  EXPECT_FALSE(ui().imgCardMove.Visible());
  EXPECT_FALSE(ui().trmMovePai.Enabled());
  EXPECT_TRUE(ui().shanImage[1].Visible());
  // The deal click once a cycle.
  EXPECT_EQ(std::count(sound.calls.begin(), sound.calls.end(),
                       std::string("PlaySoundFile ") + kClickFolder + "sys010.wav once"),
            6);
}

TEST_F(SmallHandTable, TheUnscaledStepTakesTwelveTicksACycle) {
  TickCounter counter(ui().trmMovePai);
  Deal(kMixedHand, 2);
  EXPECT_EQ(counter.ticks, 72);
  EXPECT_FLOAT_EQ(ui().cardImage0[own().cards[0].ind].Left(), 232.8125f);
}

TEST_F(HandTable, WithTheSoundOffTheDealIsSilent) {
  client.social.soundOn = false;
  Deal(kMixedHand, 2);
  EXPECT_EQ(own().sum, 27);
  EXPECT_TRUE(sound.calls.empty());
}

TEST_F(HandTable, ADealOfAnotherCountTakesNothing) {
  CardsOnTableOf(client).ReceiveDealtCards(27, {});  // fewer cards than counted
  EXPECT_EQ(own().sum, 0);
  game().ResetTableForNewHand();
  const std::vector<cards::CardCode> dealt = cards::Cards(kMixedHand);
  for (int count : {0, 13, 26, 28, 33, 34, 255}) {
    const uint32_t ticks = clock.tickMs;
    CardsOnTableOf(client).ReceiveDealtCards(count, dealt);
    EXPECT_EQ(clock.tickMs, ticks) << count;  // no animation
    EXPECT_EQ(own().sum, 0) << count;
    EXPECT_FALSE(client.hand.handReceived) << count;
  }
}

TEST_F(HandTable, AResetDuringTheAnimationEndsItAtOnce) {
  game().ResetTableForNewHand();
  int pumps = 0;
  clock.onPump = [&] {
    if (++pumps == 20) game().ResetTableForNewHand();  // the player left the table meanwhile
  };
  const std::vector<cards::CardCode> dealt = cards::Cards(kMixedHand);
  CardsOnTableOf(client).ReceiveDealtCards(27, dealt);
  EXPECT_EQ(pumps, 20);
  EXPECT_EQ(own().sum, 0);
  EXPECT_FALSE(client.hand.handReceived);
  EXPECT_FALSE(ui().trmMovePai.Enabled());
  EXPECT_FALSE(ui().imgCardMove.Visible());
  EXPECT_FALSE(client.hand.moveCardDown || client.hand.moveCardRight || client.hand.moveCardUp ||
               client.hand.moveCardLeft);
}

}  // namespace
}  // namespace hand_test
