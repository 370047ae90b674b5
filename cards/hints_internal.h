#pragma once
// Shared pieces of the hint searches: the sorted work copy of the own hand with its rank
// groups, the candidate row and the append rule.
#include <array>
#include <cstdint>

#include "cards/card_code.h"
#include "cards/state.h"

namespace cards::hints {

constexpr int kMaxRowCards = 10;

// The own hand sorted by hint key, described by rank groups. Wild cards belong to no group;
// their positions are wild[0] and wild[1]. Rank 1 repeats the aces for the A-2-3-4-5 runs.
struct Hand {
  std::array<CardCode, kHandSize> cards{};
  int n = 0;
  int level = 0;
  std::array<int8_t, kRankBigJoker + 2> count{};  // ranks 0..17
  std::array<int8_t, kRankBigJoker + 2> first{};
  // Position of the first card of each rank and suit index (-1: none), for the flush scan.
  std::array<std::array<int8_t, 4>, kRankBigJoker + 2> firstOfSuit;
  int wilds = 0;
  std::array<int8_t, 2> wild{};
  bool fourJokers = false;
  int topRank = kRankBigJoker;  // 14 with all four jokers: none is offered alone or paired

  CardCode At(int rank, int k) const { return cards[first[rank] + k]; }
  CardCode Wild(int k) const { return cards[wild[k]]; }
};

// Loads custom[0] and the level. False (no hints) for an empty hand, more than 27 cards, a
// level outside 2..A, a code that is no card of the deck, or a card held more than twice.
bool LoadHand(const State& s, Hand& h);

// One candidate, built card by card.
struct Row {
  std::array<CardCode, kMaxRowCards> cards{};
  int n = 0;

  Row& Add(CardCode c) {
    if (n < kMaxRowCards) cards[n++] = c;
    return *this;
  }
  Row& Group(const Hand& h, int rank, int k) {
    for (int i = 0; i < k; ++i) Add(h.At(rank, i));
    return *this;
  }
  Row& Wild(const Hand& h, int k) { return Add(h.Wild(k)); }
};

// Appends a candidate; false when the table already holds its 29 rows (the search then stops).
bool Append(State& s, PlayType type, const Row& row);

// Type of a bomb of n equal cards: 8 for four, 9 for five, n + 5 from six on.
constexpr PlayType BombType(int n) {
  return static_cast<PlayType>(n == 4 ? kBomb4 : n == 5 ? kBomb5 : n + 5);
}

// The straight flush of suit bit m over ranks low..low+4, when the hand can make it.
bool ScanWindow(State& s, const Hand& h, int suitBit, int low);
// Every straight flush of the hand (the body of PromptStraightFlush).
bool AllStraightFlushes(State& s, const Hand& h);

// Follow steps shared by several table types; each returns false once the table is full.
bool BombList(State& s, const Hand& h);
bool FourJokerStep(State& s, const Hand& h);
// Bomb list, every straight flush, four jokers: what follows the candidates of types 1 to 7.
bool SharedSteps(State& s, const Hand& h);

// Candidates against runs, bombs and straight flushes (types 5 to 15) of value v (TableValue).
void FollowRunsAndBombs(State& s, const Hand& h, PlayType type, int v);

}  // namespace cards::hints
