// The hint table, the hint sort key, the work copy of the hand and the lead search.
#include <algorithm>

#include "cards/hints.h"
#include "cards/hints_internal.h"
#include "cards/seat_hands.h"

namespace cards {
namespace {

int32_t PromptKey(CardCode c, int level) {
  int rank = CardRank(c), suit = CardSuit(c);
  if (suit == 0) return 10000 + 100 * rank;
  if (IsWild(c, level)) return 9000 + 100 * level + kSuitHearts;
  if (rank == level) return 8000 + 100 * level + suit;
  return 100 * rank + suit;
}

// Lead candidate type by group size: a group is never split, so four or more are a bomb.
PlayType LeadType(int n) { return n <= 3 ? static_cast<PlayType>(n) : hints::BombType(n); }

}  // namespace

void ClearHints(State& s) {
  for (auto& row : s.hintList) row.fill(0);
  s.hintCount = 0;
}

void SortPromptCards(CardCode* cards, int n, int level) {
  // For each position, every later card with a larger key swaps in, which also decides where
  // the two copies of one card end up. Key and card travel packed so the swap needs no branch.
  std::array<int64_t, kSlotCount> packed{};
  n = std::clamp(n, 0, kSlotCount);
  for (int i = 0; i < n; ++i) {
    packed[i] =
        static_cast<int64_t>(PromptKey(cards[i], level)) << 32 | static_cast<uint32_t>(cards[i]);
  }
  for (int i = 0; i + 1 < n; ++i) {
    int64_t held = packed[i];
    for (int j = i + 1; j < n; ++j) {
      int64_t other = packed[j];
      bool swap = (held >> 32) < (other >> 32);
      packed[j] = swap ? held : other;
      held = swap ? other : held;
    }
    packed[i] = held;
  }
  for (int i = 0; i < n; ++i) cards[i] = static_cast<CardCode>(static_cast<uint32_t>(packed[i]));
}

std::span<const int32_t> HintCards(const State& s, int row) {
  if (row < 1 || row > s.hintCount || row > kHintCapacity) return {};
  const auto& cells = s.hintList[row];
  int n = std::clamp(cells[kHintCountColumn], 0, kHintCountColumn - kHintFirstCard);
  return std::span<const int32_t>(cells.data() + kHintFirstCard, n);
}

namespace hints {

bool LoadHand(const State& s, Hand& h) {
  const SeatRecord& own = s.custom[0];
  h = Hand{};
  for (auto& suits : h.firstOfSuit) suits.fill(-1);
  h.n = own.sum;
  h.level = s.LevelCards[0];
  if (h.n < 1 || h.n > kHandSize || h.level < 2 || h.level > 14) return false;
  // Two packs: no card appears more than twice.
  std::array<int8_t, (kRankBigJoker + 1) * 16> copies{};
  for (int i = 0; i < h.n; ++i) {
    CardCode c = own.cards[i].Value;
    if (!IsDeckCard(c) || ++copies[CardRank(c) * 16 + CardSuit(c)] > 2) return false;
    h.cards[i] = c;
  }
  SortPromptCards(h.cards.data(), h.n, h.level);
  for (int i = 0; i < h.n; ++i) {
    CardCode c = h.cards[i];
    if (IsWild(c, h.level)) {
      h.wild[h.wilds++] = static_cast<int8_t>(i);
      continue;
    }
    int rank = CardRank(c);
    if (h.count[rank]++ == 0) h.first[rank] = static_cast<int8_t>(i);
    if (CardSuit(c) != 0) {
      int8_t& ofSuit = h.firstOfSuit[rank][BitIndex(static_cast<int16_t>(CardSuit(c)))];
      if (ofSuit < 0) ofSuit = static_cast<int8_t>(i);
    }
  }
  h.count[1] = h.count[14];
  h.first[1] = h.first[14];
  h.firstOfSuit[1] = h.firstOfSuit[14];
  h.fourJokers = HasFourJokers(s);
  if (h.fourJokers) h.topRank = 14;
  return true;
}

bool Append(State& s, PlayType type, const Row& row) {
  if (s.hintCount < 0 || s.hintCount >= kHintCapacity) return false;
  auto& cells = s.hintList[++s.hintCount];
  cells.fill(0);
  cells[0] = type;
  for (int i = 0; i < row.n; ++i) cells[kHintFirstCard + i] = row.cards[i];
  cells[kHintCountColumn] = row.n;
  return true;
}

}  // namespace hints

void PromptLead(State& s) {
  s.hintCount = 0;
  hints::Hand h;
  if (!hints::LoadHand(s, h)) return;
  for (int rank = 2; rank <= 14; ++rank) {
    int n = h.count[rank];
    if (rank == h.level || n == 0) continue;
    hints::Append(s, LeadType(n), hints::Row{}.Group(h, rank, n));
  }
  // The level group with its wild cards, which sort right before the other level cards.
  int levelCards = h.wilds + h.count[h.level];
  if (levelCards > 0) {
    int start = h.wilds > 0 ? h.wild[0] : h.first[h.level];
    hints::Row row;
    for (int i = 0; i < levelCards; ++i) row.Add(h.cards[start + i]);
    hints::Append(s, LeadType(levelCards), row);
  }
  if (h.fourJokers) {
    hints::Append(s, kFourJokers,
                  hints::Row{}.Group(h, kRankSmallJoker, 2).Group(h, kRankBigJoker, 2));
  } else if (int n = h.count[kRankSmallJoker]; n > 0) {
    hints::Append(s, LeadType(n), hints::Row{}.Group(h, kRankSmallJoker, n));
  } else if (int m = h.count[kRankBigJoker]; m > 0) {
    hints::Append(s, LeadType(m), hints::Row{}.Group(h, kRankBigJoker, m));
  }
}

RaisedCards HintRowElements(const State& s, int row) {
  RaisedCards raised;
  const SeatRecord& own = s.custom[0];
  const int used = std::clamp<int>(own.sum, 0, kSlotCount);
  for (const int32_t code : HintCards(s, row)) {
    for (int i = 0; i < used; ++i) {
      if (own.cards[i].Value != code) continue;
      const int16_t element = own.cards[i].ind;
      if (element >= 0 && element < kElementCount) raised.set(static_cast<size_t>(element));
      break;
    }
  }
  return raised;
}

}  // namespace cards
