#include "cards/beat.h"

namespace cards {
namespace {

constexpr int kRankA = 14;

bool IsRun(PlayType t) {
  return t == kTwoTriples || t == kThreePairs || t == kStraight || t == kStraightFlush;
}

}  // namespace

int TableValue(const CardCode* cards, int count, PlayType type, int level) {
  if (cards == nullptr || count < 1) return 0;
  if (IsWild(cards[0], level)) {
    // A run puts its leading wild cards at the ranks just below its first natural card.
    int t = level;
    for (int i = 0; i < count; ++i) {
      if (!IsWild(cards[i], level)) {
        t = CardRank(cards[i]) - i;
        break;
      }
    }
    // The only three pairs that open with a wild card are W W K K A A, played as Q Q K K A A.
    if (type == kThreePairs) t = 12;
    return t;
  }
  if (CardRank(cards[0]) == kRankA) return IsRun(type) ? 1 : kRankA;
  return CardRank(cards[0]);
}

bool CanBeat(PlayType myType, int16_t myValue, const CardCode* tableCards, int tableCount,
             PlayType tableType, int level) {
  if (myType != tableType) return myType > kStraight && myType > tableType;
  int t = TableValue(tableCards, tableCount, tableType, level);
  if (IsRun(tableType) || tableType == kFourJokers) return myValue > t;
  // One-rank sets: the level rank stands above the A and below the jokers.
  if (t == level) return myValue > kRankA;
  if (myValue == level) return t < kRankSmallJoker;
  return myValue > t;
}

}  // namespace cards
