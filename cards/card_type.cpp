#include "cards/card_type.h"

#include <algorithm>
#include <bit>

namespace cards {
namespace {

constexpr int kMaxCards = 10;
constexpr int kRankA = 14;

// The selection after the wild cards went to the end and the natural cards were sorted.
struct Selection {
  CardCode* cards;  // n entries: k natural cards ascending by rank, then w wild cards
  int n;
  int k;
  int w;
  int level;
};

int RankAt(const Selection& s, int i) { return CardRank(s.cards[i]); }

// The level rank leaves its place and stands between the A and the small joker.
int SetRank(int rank, int level) { return rank == level ? 2 * kRankA + 1 : 2 * rank; }

// Played rank of a natural card in a run; an A stands below the 2 in an A-low run.
int PlayedRank(CardCode c, bool aceLow) {
  int r = CardRank(c);
  return (aceLow && r == kRankA) ? 1 : r;
}

// The card a wild card plays as: a rank and a suit, bytes 2 and 3 empty.
CardCode Substitute(int rank, int suit) { return MakeCard(rank, suit); }

// Moves the wild cards, at most two, to the last positions, scanning from the end.
int MoveWildCardsToEnd(CardCode* cards, int n, int level) {
  int w = 0;
  for (int i = n - 1; i >= 0 && w < 2; --i) {
    if (IsWild(cards[i], level)) {
      ++w;
      std::swap(cards[i], cards[n - w]);
    }
  }
  return w;
}

// Sorts by rank; neighbours swap only when the right one is strictly lower, so equal ranks keep
// their order (the canonical order depends on it).
void SortByRank(CardCode* cards, int k) {
  for (int pass = 0; pass < k - 1; ++pass) {
    for (int i = 0; i < k - 1 - pass; ++i) {
      if (CardRank(cards[i + 1]) < CardRank(cards[i])) std::swap(cards[i], cards[i + 1]);
    }
  }
}

// All natural cards of one rank; wild cards never join jokers.
bool OneRank(const Selection& s) {
  if (s.k == 0) return false;
  int r = RankAt(s, 0);
  if (RankAt(s, s.k - 1) != r) return false;
  return s.w == 0 || r <= kRankA;
}

void CopyBack(Selection& s, const CardCode* order) { std::copy(order, order + s.n, s.cards); }

PlayType ReadSingle(Selection& s, int16_t& value, CardCode* subs) {
  value = static_cast<int16_t>(RankAt(s, 0));
  if (s.w == 1) subs[0] = s.cards[0];
  return kSingle;
}

PlayType ReadPair(Selection& s, int16_t& value, CardCode* subs) {
  if (s.w == 2) {
    value = static_cast<int16_t>(s.level);
    subs[0] = subs[1] = s.cards[0];
    return kPair;
  }
  if (!OneRank(s)) return kNotASet;
  value = static_cast<int16_t>(RankAt(s, 0));
  if (s.w == 1) subs[0] = s.cards[0];
  return kPair;
}

// Triples and the bombs of four and five: natural cards then wild cards, each wild card a copy
// of the first natural card.
PlayType ReadSameRankCopies(Selection& s, PlayType type, int16_t& value, CardCode* subs) {
  value = static_cast<int16_t>(RankAt(s, 0));
  for (int j = 0; j < s.w; ++j) subs[j] = s.cards[0];
  return type;
}

PlayType ReadThree(Selection& s, int16_t& value, CardCode* subs) {
  if (!OneRank(s)) return kNotASet;
  return ReadSameRankCopies(s, kTriple, value, subs);
}

PlayType ReadFour(Selection& s, int16_t& value, CardCode* subs) {
  if (s.w == 0 && RankAt(s, 0) >= kRankSmallJoker) {
    value = kRankSmallJoker;
    return kFourJokers;
  }
  if (!OneRank(s)) return kNotASet;
  return ReadSameRankCopies(s, kBomb4, value, subs);
}

PlayType ReadTripleWithPair(Selection& s, int16_t& value, CardCode* subs) {
  const CardCode* c = s.cards;
  const CardCode wild0 = s.w > 0 ? c[s.k] : 0;
  const CardCode wild1 = s.w > 1 ? c[s.k + 1] : 0;
  CardCode order[5];
  int triple = 0;
  if (s.w == 0) {
    int r0 = RankAt(s, 0), r1 = RankAt(s, 1), r2 = RankAt(s, 2), r3 = RankAt(s, 3),
        r4 = RankAt(s, 4);
    if (r0 == r2 && r3 == r4 && r2 != r3) {
      std::copy(c, c + 5, order);
    } else if (r0 == r1 && r2 == r4 && r1 != r2) {
      order[0] = c[2], order[1] = c[3], order[2] = c[4], order[3] = c[0], order[4] = c[1];
    } else {
      return kNotASet;
    }
    triple = CardRank(order[0]);
  } else if (s.w == 1) {
    int r0 = RankAt(s, 0), r1 = RankAt(s, 1), r2 = RankAt(s, 2), r3 = RankAt(s, 3);
    if (r0 == r2 || r1 == r3) {
      // A triple and a single: the wild card pairs the single, never a joker.
      bool tripleFirst = r0 == r2;
      CardCode single = tripleFirst ? c[3] : c[0];
      if (CardRank(single) > kRankA) return kNotASet;
      const CardCode* t = tripleFirst ? c : c + 1;
      order[0] = t[0], order[1] = t[1], order[2] = t[2], order[3] = single, order[4] = wild0;
      subs[0] = single;
    } else if (r0 == r1 && r2 == r3) {
      // Two pairs: the wild card joins the one higher in set order, never a joker pair.
      bool lowIsJoker = r0 > kRankA, highIsJoker = r2 > kRankA;
      if (lowIsJoker && highIsJoker) return kNotASet;
      bool lowTakes = highIsJoker || (!lowIsJoker && SetRank(r0, s.level) > SetRank(r2, s.level));
      const CardCode* h = lowTakes ? c : c + 2;
      const CardCode* m = lowTakes ? c + 2 : c;
      order[0] = h[0], order[1] = h[1], order[2] = wild0, order[3] = m[0], order[4] = m[1];
      subs[0] = h[0];
    } else {
      return kNotASet;
    }
    triple = CardRank(order[0]);
  } else {
    // A pair P and a single S with two wild cards.
    int r0 = RankAt(s, 0), r1 = RankAt(s, 1), r2 = RankAt(s, 2);
    const CardCode *pair, *single;
    if (r0 == r1 && r1 != r2) {
      pair = c, single = c + 2;
    } else if (r1 == r2 && r0 != r1) {
      pair = c + 1, single = c;
    } else {
      return kNotASet;
    }
    int p = CardRank(pair[0]), sr = CardRank(single[0]);
    if (sr > kRankA) return kNotASet;
    if (p > kRankA || SetRank(sr, s.level) > SetRank(p, s.level)) {
      // Triple S W W over the pair P.
      order[0] = single[0], order[1] = wild0, order[2] = wild1, order[3] = pair[0],
      order[4] = pair[1];
      subs[0] = subs[1] = single[0];
    } else {
      // Triple P P W, pair S W; a level pair over a single above the level in natural order
      // comes as P P W W S.
      order[0] = pair[0], order[1] = pair[1], order[2] = wild0;
      if (p == s.level && sr > s.level) {
        order[3] = wild1, order[4] = single[0];
      } else {
        order[3] = single[0], order[4] = wild1;
      }
      subs[0] = pair[0];
      subs[1] = single[0];
    }
    triple = CardRank(order[0]);
  }
  CopyBack(s, order);
  value = static_cast<int16_t>(triple);
  return kTripleWithPair;
}

// Rank bits of the natural cards, an A counted at 1 when aceLow; 0 when a joker is among them.
uint32_t RankMask(const Selection& s, bool aceLow) {
  uint32_t mask = 0;
  for (int i = 0; i < s.k; ++i) {
    if (RankAt(s, i) > kRankA) return 0;
    mask |= 1u << PlayedRank(s.cards[i], aceLow);
  }
  return mask;
}

// Lays out a run from played rank low upwards: each rank takes `group` cards, its natural cards
// first, then wild cards. substitute(rank) names what a wild card plays as.
template <typename SubstituteOf>
void LayOutRun(Selection& s, bool aceLow, int low, int ranks, int group, CardCode* subs,
               SubstituteOf substituteOf) {
  CardCode order[kMaxCards];
  int out = 0, nextWild = 0;
  for (int r = low; r < low + ranks; ++r) {
    int have = 0;
    for (int i = 0; i < s.k; ++i) {
      if (PlayedRank(s.cards[i], aceLow) == r) order[out++] = s.cards[i], ++have;
    }
    for (; have < group; ++have) {
      subs[nextWild] = substituteOf(r);
      order[out++] = s.cards[s.k + nextWild++];
    }
  }
  CopyBack(s, order);
}

PlayType ReadStraight(Selection& s, int16_t& value, CardCode* subs) {
  uint32_t high = RankMask(s, false);
  if (high == 0 || std::popcount(high) != s.k) return kNotASet;
  int low = 0;
  bool aceLow = false;
  for (int start = 10; start >= 2 && low == 0; --start) {
    if ((high & ~(0x1Fu << start)) == 0) low = start;
  }
  if (low == 0) {
    if ((RankMask(s, true) & ~(0x1Fu << 1)) != 0) return kNotASet;
    low = 1;
    aceLow = true;
  }
  bool flush = true;
  for (int i = 1; i < s.k; ++i) flush = flush && CardSuit(s.cards[i]) == CardSuit(s.cards[0]);
  int suit = CardSuit(s.cards[0]);
  LayOutRun(s, aceLow, low, 5, 1, subs, [suit](int r) { return Substitute(r, suit); });
  value = static_cast<int16_t>(low);
  return flush ? kStraightFlush : kStraight;
}

// The lowest played rank of a window of `ranks` consecutive ranks holding every natural card
// with at most `group` of each; the highest such window, the A-low one (1) last. 0 when none.
int RunWindow(const Selection& s, int ranks, int group, bool& aceLow) {
  for (int low = kRankA - ranks + 1; low >= 1; --low) {
    bool low1 = low == 1;
    int count[kRankA + 1] = {};
    bool fits = true;
    for (int i = 0; i < s.k && fits; ++i) {
      int r = PlayedRank(s.cards[i], low1);
      fits = r >= low && r < low + ranks && ++count[r] <= group;
    }
    if (fits) {
      aceLow = low1;
      return low;
    }
  }
  return 0;
}

PlayType ReadSixRun(Selection& s, PlayType lastPlayType, int16_t& value, CardCode* subs) {
  if (RankMask(s, false) == 0) return kNotASet;  // a joker is in it
  bool triplesLow = false, pairsLow = false;
  int triples = RunWindow(s, 2, 3, triplesLow);
  int pairs = RunWindow(s, 3, 2, pairsLow);
  // Two consecutive pairs and two wild cards read either way: the table's type decides.
  bool asTriples = triples != 0 && (pairs == 0 || lastPlayType == kTwoTriples);
  if (!asTriples && pairs == 0) return kNotASet;
  int low = asTriples ? triples : pairs;
  bool aceLow = asTriples ? triplesLow : pairsLow;
  // A wild card that completes the aces of an A-low run plays as the A.
  auto hearts = [](int r) { return Substitute(r == 1 ? kRankA : r, kSuitHearts); };
  if (asTriples) {
    LayOutRun(s, aceLow, low, 2, 3, subs, hearts);
  } else {
    LayOutRun(s, aceLow, low, 3, 2, subs, hearts);
  }
  value = static_cast<int16_t>(low);
  return asTriples ? kTwoTriples : kThreePairs;
}

PlayType ReadFive(Selection& s, int16_t& value, CardCode* subs) {
  if (OneRank(s)) return ReadSameRankCopies(s, kBomb5, value, subs);
  PlayType t = ReadTripleWithPair(s, value, subs);
  if (t != kNotASet) return t;
  return ReadStraight(s, value, subs);
}

PlayType ReadSix(Selection& s, PlayType lastPlayType, int16_t& value, CardCode* subs) {
  if (OneRank(s)) {
    int r = RankAt(s, 0);
    value = static_cast<int16_t>(r);
    for (int j = 0; j < s.w; ++j) subs[j] = Substitute(r, kSuitHearts);
    return kBomb6;
  }
  return ReadSixRun(s, lastPlayType, value, subs);
}

// Seven to ten cards: only bombs. Both substitute entries name the rank, wild cards or not.
PlayType ReadBigBomb(Selection& s, int16_t& value, CardCode* subs) {
  if (!OneRank(s)) return kNotASet;
  int r = RankAt(s, 0);
  value = static_cast<int16_t>(r);
  subs[0] = subs[1] = Substitute(r, kSuitHearts);
  return static_cast<PlayType>(s.n + 5);
}

}  // namespace

PlayType GetCardType(int16_t& value, int n, CardCode* cards, int16_t& wilds, CardCode* substitutes,
                     int level, PlayType lastPlayType) {
  wilds = 0;
  if (n < 1 || n > kMaxCards || cards == nullptr || substitutes == nullptr) return kNotASet;
  for (int i = 0; i < n; ++i) {
    if (!IsDeckCard(cards[i])) return kNotASet;
  }
  Selection s{cards, n, 0, 0, level};
  s.w = MoveWildCardsToEnd(cards, n, level);
  s.k = n - s.w;
  wilds = static_cast<int16_t>(s.w);
  SortByRank(cards, s.k);

  // Readings write value and substitutes only when they succeed.
  int16_t v = 0;
  CardCode subs[2] = {substitutes[0], substitutes[1]};
  PlayType type = kNotASet;
  switch (n) {
    case 1:
      type = ReadSingle(s, v, subs);
      break;
    case 2:
      type = ReadPair(s, v, subs);
      break;
    case 3:
      type = ReadThree(s, v, subs);
      break;
    case 4:
      type = ReadFour(s, v, subs);
      break;
    case 5:
      type = ReadFive(s, v, subs);
      break;
    case 6:
      type = ReadSix(s, lastPlayType, v, subs);
      break;
    default:
      type = ReadBigBomb(s, v, subs);
      break;
  }
  if (type != kNotASet) {
    value = v;
    substitutes[0] = subs[0];
    substitutes[1] = subs[1];
  }
  return type;
}

}  // namespace cards
