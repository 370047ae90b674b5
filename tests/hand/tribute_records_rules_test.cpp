// The decisions of the tribute records: who acts in a phase, which card a record shows, what an
// exchange swaps and whose card the player receives. Seen from seat bit 4: 8 sits at seat 1,
// 1 opposite, 2 at seat 3.
#include <gtest/gtest.h>

#include "hand/tribute_rule.h"
#include "tests/hand/seat_bits.h"

namespace hand {
namespace {

// Feeds tables of hand-made records to four separate functions and compares the results field by
// field, with the row's name or values in the failure message. The phase and swap cases turn seat
// bytes into seats counted from the own one, while the two card cases look at the rank, suit and
// id packed into a card code. Nothing carries over from one row to the next, so rows can stand in
// any order.
TEST(TributePhaseSeats, WhoActs) {
  struct Case {
    const char* name;
    uint8_t seat1, seat2;
    int seatA, seatB;
    bool two, ownActs;
  } cases[] = {
      {"one seat, the own", 4, 0, 0, 0, false, true},
      {"one seat, another", 8, 0, 1, 0, false, false},
      {"byte 12 = 0 counts as the own seat", 0, 0, 0, 0, false, true},
      {"two seats, the own first", 4, 1, 0, 2, true, true},
      {"two seats, the own second", 2, 4, 3, 0, true, true},
      {"two other seats", 8, 2, 1, 3, true, false},
      {"only the low four bits count", 0x18, 0, 1, 0, false, false},
  };
  // With one acting seat seatB is 0, the same number as the own seat, so only twoSeats tells
  // whether seatB means anything. Seat bytes are masked first: 0x18 leaves 8, which is seat 1.
  for (const auto& c : cases) {
    const TributePhaseSeats s = DecideTributePhase({kTributeKindPay, c.seat1, c.seat2}, kOwn);
    EXPECT_EQ(s.seatA, c.seatA) << c.name;
    EXPECT_EQ(s.seatB, c.seatB) << c.name;
    EXPECT_EQ(s.twoSeats, c.two) << c.name;
    EXPECT_EQ(s.ownActs, c.ownActs) << c.name;
  }
}

TEST(ShownTributeCard, OnlyCardsOfTheDeck) {
  struct Case {
    uint8_t rank, suit;
    bool shown;
  } cases[] = {
      {2, cards::kSuitSpades, true},
      {14, cards::kSuitHearts, true},
      {16, 0, true},
      {15, 0, true},
      {0, 0, false},
      {1, 1, false},
      {17, 0, false},
      {255, 8, false},
      {16, 4, false},
      {9, 0, false},
      {9, 3, false},
      {9, 0x14, false},
  };
  // The suit byte counts whole, unlike the seat bytes: 0x14 is refused although its low four bits
  // are the valid suit 4. A 9 needs exactly one suit bit, so 0 and 3 fail, and joker 16 is refused
  // with suit 4.
  for (const auto& c : cases) {
    TributeExchange r;
    r.tributeRank = c.rank;
    r.tributeSuit = c.suit;
    const auto card = ShownTributeCard(r);
    ASSERT_EQ(card.has_value(), c.shown) << int{c.rank} << "/" << int{c.suit};
    if (card) {
      EXPECT_EQ(*card, cards::MakeCard(c.rank, c.suit));
    }
  }
}

TEST(ReceivedTributeCard, KeepsFlag16AndTakesTheGivenId) {
  const cards::CardCode c = ReceivedTributeCard(cards::MakeCard(9, cards::kSuitClubs), 0x2A);
  // From the top byte down: the id 2A, 10 for the flag 16, the rank 9 and the suit 2 of clubs.
  EXPECT_EQ(static_cast<uint32_t>(c), 0x2A100902u);
  EXPECT_EQ(cards::CardFlag(c), 0);  // readers take the low four bits of byte 2
}

TEST(TributeSwap, PairsAndTheCardReceived) {
  struct Case {
    const char* name;
    uint8_t pairs, seat1, seat2;
    TributeSwap swap;
  } cases[] = {
      {"one pair, the own seat in byte 15", 1, 8, 4, {2, 1, 1, 0, 1}},
      {"one pair, the own seat in byte 14", 1, 4, 1, {2, 1, 0, 2, 2}},
      {"one pair without the own seat", 1, 8, 2, {2, 0, 1, 3, -1}},
      {"two pairs naming 1 and 2: the own seat swaps with 3", 2, 8, 1, {4, 0, 1, 2, 3}},
      {"two pairs naming 1 and 3: with 2", 2, 8, 2, {4, 0, 1, 3, 2}},
      {"two pairs naming 2 and 3: with 1", 2, 1, 2, {4, 0, 2, 3, 1}},
      {"two pairs naming the own seat and 3", 2, 2, 4, {4, 1, 3, 0, 3}},
      {"only the low four bits count", 1, 0x18, 0x24, {2, 1, 1, 0, 1}},
      // Refused: nothing swaps.
      {"a pair byte of 0", 1, 0, 8, {}},
      {"two pairs with a pair byte of 0", 2, 4, 0, {}},
      {"one seat named twice", 1, 8, 8, {}},
      {"two seat bits in one byte", 1, 3, 4, {}},
      {"a byte whose low four bits are 0", 2, 0x10, 8, {}},
      {"one seat named twice, once with high bits", 1, 0x18, 8, {}},
      {"no pairs", 0, 8, 4, {}},
      {"three pairs", 3, 8, 4, {}},
  };
  // With two pairs and the own seat unnamed, its partner is the seat left over: bytes 8 and 1 name
  // seats 1 and 2, so receiveFrom is 3. Seats are compared after masking, which is why 0x18 and 8
  // count as one seat named twice.
  for (const auto& c : cases) {
    TributeExchange r;
    r.exchangeNow = 1;
    r.exchangePairs = c.pairs;
    r.pairSeat1 = c.seat1;
    r.pairSeat2 = c.seat2;
    const TributeSwap s = DecideTributeSwap(r, kOwn);
    EXPECT_EQ(s.players, c.swap.players) << c.name;
    EXPECT_EQ(s.withSeat0, c.swap.withSeat0) << c.name;
    // A refusal has players 0 and its seats carry no meaning, so they are not compared; withSeat0
    // and receiveFrom must still hold their defaults.
    if (s.players != 0) {
      EXPECT_EQ(s.seatA, c.swap.seatA) << c.name;
      EXPECT_EQ(s.seatB, c.swap.seatB) << c.name;
    }
    EXPECT_EQ(s.receiveFrom, c.swap.receiveFrom) << c.name;
  }
}

}  // namespace
}  // namespace hand
