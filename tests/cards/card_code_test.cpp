/*
 * Checks how a card is packed into one 32-bit code and read back, and the small helpers for bits
 * and seats. Each test walks its own table of inputs and results and shares no state, so a row can
 * be added alone.
 */
#include "cards/card_code.h"

#include <gtest/gtest.h>

#include <utility>

namespace cards {
namespace {

TEST(CardCode, FieldsAreReadAsBytes) {
  struct Case {
    uint8_t b0, b1, b2, b3;
    int suit, rank, flag, id;
  } cases[] = {
      {0x04, 7, 1, 0x5A, kSuitHearts, 7, 1, 0x5A},
      {0x08, 14, 0, 0xFF, kSuitSpades, 14, 0, 0xFF},  // id 255 must not come out negative
      {0x00, 16, 0, 3, 0, kRankBigJoker, 0, 3},
      // Only the low four bits of the suit and flag bytes count.
      {0x14, 9, 0x11, 2, kSuitHearts, 9, 1, 2},
  };
  for (const auto& c : cases) {
    CardCode card = CardFromBytes(c.b0, c.b1, c.b2, c.b3);
    // The first byte is the lowest, so rank 7 adds 7 * 256. The cast to unsigned keeps id 255,
    // which sets the sign bit, comparable with the sum.
    EXPECT_EQ(static_cast<uint32_t>(card), c.b0 + 256u * c.b1 + 65536u * c.b2 + 16777216u * c.b3);
    EXPECT_EQ(CardSuit(card), c.suit);
    EXPECT_EQ(CardRank(card), c.rank);
    EXPECT_EQ(CardFlag(card), c.flag);
    EXPECT_EQ(CardId(card), c.id);
  }
  // The flag 1 and id 77 drop out; only rank and suit remain.
  EXPECT_EQ(ShortCard(MakeCard(12, kSuitClubs, 1, 77)), 12 * 256 + kSuitClubs);
}

TEST(CardCode, WildCardIsTheLevelsHeart) {
  struct Case {
    int level;
    CardCode card;
    bool wild;
  } cases[] = {
      {2, MakeCard(2, kSuitHearts), true},      {2, MakeCard(2, kSuitSpades), false},
      {2, MakeCard(3, kSuitHearts), false},     {14, MakeCard(14, kSuitHearts), true},
      {14, MakeCard(14, kSuitDiamonds), false}, {7, MakeCard(kRankSmallJoker, 0), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWild(c.card, c.level), c.wild) << c.level;
}

// 12 goes to 6, 3, 1, which is three halvings. Zero and negative values give 0.
TEST(BitIndex, CountsHalvings) {
  const std::pair<int16_t, int> cases[] = {{1, 0},  {2, 1}, {4, 2},  {8, 3}, {0, 0},
                                           {-8, 0}, {3, 1}, {12, 3}, {15, 3}};
  for (auto [value, index] : cases) EXPECT_EQ(BitIndex(value), index) << value;
}

// A negative exponent gives 1, the same as exponent 0.
TEST(PowerOfTwo, DoublesOne) {
  const std::pair<int16_t, int> cases[] = {{0, 1}, {1, 2}, {3, 8}, {14, 16384}, {-2, 1}};
  for (auto [n, power] : cases) EXPECT_EQ(PowerOfTwo(n), power) << n;
}

// Seats are the bits 1, 2, 4, 8, and the result counts steps round the table: from 8 the next seat
// is 1, so the result is 1.
TEST(RelativeSeat, FromTheOwnSeat) {
  struct Case {
    int seatBit, ownBit, relative;
  } cases[] = {
      {4, 4, 0}, {8, 4, 1}, {1, 4, 2},    {2, 4, 3},  // partner opposite, opponents 1 and 3
      {8, 1, 3}, {1, 8, 1}, {0x14, 4, 0},             // only the low four bits name the seat
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RelativeSeat(c.seatBit, c.ownBit), c.relative) << c.seatBit << " from " << c.ownBit;
  }
}

}  // namespace
}  // namespace cards
