#include "hand/tribute_rule.h"

#include <algorithm>

namespace hand {

bool TributeCardAllowed(std::span<const cards::CardCode> hand, cards::CardCode card, int level,
                        bool paying) {
  using namespace cards;
  if (IsWild(card, level)) return false;
  if (!paying) return true;
  int highest = 0;
  bool plainLevelCard = false;
  for (CardCode c : hand) {
    if (IsWild(c, level)) continue;
    highest = std::max(highest, CardRank(c));
    plainLevelCard = plainLevelCard || CardRank(c) == level;
  }
  if (highest < kRankSmallJoker && plainLevelCard) highest = level;
  return CardRank(card) == highest;
}

}  // namespace hand
