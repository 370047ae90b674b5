// Straight-flush hints: five ranks of one suit, gaps filled by at most two wild cards.
#include "cards/hints.h"
#include "cards/hints_internal.h"

namespace cards {
namespace hints {

bool ScanWindow(State& s, const Hand& h, int suitBit, int low) {
  const int suit = BitIndex(static_cast<int16_t>(suitBit));
  std::array<CardCode, 5> found{};
  std::array<int, 2> missing{};
  int missingCount = 0;
  for (int k = 0; k < 5; ++k) {
    int at = h.firstOfSuit[low + k][suit];
    if (at >= 0) {
      found[k] = h.cards[at];
      continue;
    }
    if (missingCount == 2) return true;  // a third gap: no wild cards can close it
    missing[missingCount++] = k;
  }
  if (missingCount > h.wilds) return true;
  // The lower gap takes the first wild card, the higher one the second.
  for (int j = 0; j < missingCount; ++j) found[missing[j]] = h.Wild(j);
  Row row;
  for (CardCode c : found) row.Add(c);
  return Append(s, kStraightFlush, row);
}

bool AllStraightFlushes(State& s, const Hand& h) {
  for (int suit = 0; suit < 4; ++suit) {
    if (!ScanWindow(s, h, PowerOfTwo(static_cast<int16_t>(suit)), 1)) return false;
  }
  for (int suit = 0; suit < 4; ++suit) {
    for (int low = 2; low <= 10; ++low) {
      if (!ScanWindow(s, h, PowerOfTwo(static_cast<int16_t>(suit)), low)) return false;
    }
  }
  return true;
}

}  // namespace hints

void PromptStraightFlush(State& s) {
  hints::Hand h;
  if (hints::LoadHand(s, h)) hints::AllStraightFlushes(s, h);
}

}  // namespace cards
