#pragma once
// The 32-bit card value, seats and play types shared by every part that touches a card.
#include <cstdint>

namespace cards {

// Byte 0 suit bit (1 diamonds, 2 clubs, 4 hearts, 8 spades, 0 joker), byte 1 rank (2..14,
// 15 small joker, 16 big joker), byte 2 the server's 0/1 flag, byte 3 the card's id in the deal.
using CardCode = int32_t;

constexpr int kSuitDiamonds = 1, kSuitClubs = 2, kSuitHearts = 4, kSuitSpades = 8;
constexpr int kRankSmallJoker = 15, kRankBigJoker = 16;
constexpr int kHandSize = 27;

constexpr int CardSuit(CardCode c) { return c & 0x0F; }
constexpr int CardRank(CardCode c) { return (c >> 8) & 0xFF; }
constexpr int CardFlag(CardCode c) { return (c >> 16) & 0x0F; }
constexpr int CardId(CardCode c) { return (static_cast<uint32_t>(c) >> 24) & 0xFF; }

constexpr CardCode MakeCard(int rank, int suit, int flag = 0, int id = 0) {
  return static_cast<CardCode>(static_cast<uint32_t>(suit & 0xFF) |
                               (static_cast<uint32_t>(rank & 0xFF) << 8) |
                               (static_cast<uint32_t>(flag & 0xFF) << 16) |
                               (static_cast<uint32_t>(id & 0xFF) << 24));
}

// Short form rank * 256 + suit, used for the play to beat and for substitutes.
constexpr int16_t ShortCard(CardCode c) {
  return static_cast<int16_t>(CardRank(c) * 256 + CardSuit(c));
}

// Builds the value from the four wire bytes (little-endian).
constexpr CardCode CardFromBytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return MakeCard(b1, b0, b2, b3);
}

constexpr bool IsWild(CardCode c, int level) {
  return CardSuit(c) == kSuitHearts && CardRank(c) == level;
}

// A card that can be in the deck: a suited 2..A or a joker with suit 0.
constexpr bool IsDeckCard(CardCode c) {
  int r = CardRank(c), s = CardSuit(c);
  if (r == kRankSmallJoker || r == kRankBigJoker) return s == 0;
  return r >= 2 && r <= 14 && (s == 1 || s == 2 || s == 4 || s == 8);
}

// Seat or suit bit to index 0..3: counts halvings while the value is above 1.
constexpr uint8_t BitIndex(int16_t value) {
  uint8_t n = 0;
  while (value > 1) {
    value /= 2;
    ++n;
  }
  return n;
}

// 1 doubled n times; 1 for n <= 0.
constexpr int16_t PowerOfTwo(int16_t n) {
  return n <= 0 ? 1 : static_cast<int16_t>(1 << n);
}

// Relative seat 0..3 of a server seat bit, seen from the own seat bit.
constexpr int RelativeSeat(int seatBit, int ownBit) {
  return ((BitIndex(static_cast<int16_t>(seatBit & 15)) - BitIndex(static_cast<int16_t>(ownBit))) %
              4 + 4) % 4;
}

// Play types: the recogniser's result, byte 18 of a play record, lastPlayType, hint column 0.
using PlayType = int16_t;
enum : PlayType {
  kNotASet = 0,
  kSingle = 1,
  kPair = 2,
  kTriple = 3,
  kTripleWithPair = 4,
  kTwoTriples = 5,
  kThreePairs = 6,
  kStraight = 7,
  kBomb4 = 8,
  kBomb5 = 9,
  kStraightFlush = 10,
  kBomb6 = 11,
  kBomb7 = 12,
  kBomb8 = 13,
  kBomb9 = 14,
  kBomb10 = 15,
  kFourJokers = 16,
};

}  // namespace cards
