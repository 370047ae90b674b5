// Follow hints: the frame of the search, the steps shared by several table types, and the
// candidates against a single, a pair, a triple and a triple with a pair.
#include <algorithm>

#include "cards/beat.h"
#include "cards/hints.h"
#include "cards/hints_internal.h"

namespace cards {
namespace hints {
namespace {

// Only jokers beat a level single or pair: n small jokers, else n big ones; one row is enough.
// None is offered while the four jokers stay together. False once the table is full.
bool JokersOverLevel(State& s, const Hand& h, PlayType type, int n) {
  if (h.topRank != kRankBigJoker) return true;
  for (int r : {kRankSmallJoker, kRankBigJoker}) {
    if (h.count[r] >= n) return Append(s, type, Row{}.Group(h, r, n));
  }
  return true;
}

void FollowSingle(State& s, const Hand& h, int v) {
  const int L = h.level;
  if (v == L) {
    if (JokersOverLevel(s, h, kSingle, 1)) SharedSteps(s, h);
    return;
  }
  // Loose cards first, then the level card, then cards taken from pairs and triples.
  auto fromGroupsOf = [&](int size) {
    for (int r = std::max(v + 1, 2); r <= h.topRank; ++r) {
      if (r != L && h.count[r] == size && !Append(s, kSingle, Row{}.Group(h, r, 1))) return false;
    }
    return true;
  };
  if (!fromGroupsOf(1)) return;
  if (h.count[L] > 0 && v < kRankSmallJoker && !Append(s, kSingle, Row{}.Group(h, L, 1))) return;
  if (!fromGroupsOf(2) || !fromGroupsOf(3)) return;
  SharedSteps(s, h);
}

void FollowPair(State& s, const Hand& h, int v) {
  const int L = h.level;
  if (v == L) {
    if (JokersOverLevel(s, h, kPair, 2)) SharedSteps(s, h);
    return;
  }
  const int start = std::max(v + 1, 2);
  auto fromGroupsOf = [&](int size) {
    for (int r = start; r <= h.topRank; ++r) {
      if (r != L && h.count[r] == size && !Append(s, kPair, Row{}.Group(h, r, 2))) return false;
    }
    return true;
  };
  if (!fromGroupsOf(2) || !fromGroupsOf(3)) return;
  if (v < kRankSmallJoker) {
    if (h.count[L] >= 2) {
      if (!Append(s, kPair, Row{}.Group(h, L, 2))) return;
    } else if (h.count[L] >= 1 && h.wilds > 0) {
      if (!Append(s, kPair, Row{}.Group(h, L, 1).Wild(h, 0))) return;
    }
  }
  if (h.wilds > 0) {
    for (int r = start; r <= 14; ++r) {
      if (h.count[r] >= 1 && !Append(s, kPair, Row{}.Group(h, r, 1).Wild(h, 0))) return;
    }
  }
  if (h.wilds == 2 && v < kRankSmallJoker) {
    if (!Append(s, kPair, Row{}.Wild(h, 0).Wild(h, 1))) return;
  }
  SharedSteps(s, h);
}

// A triple of rank r from its group and the wild cards; false when the hand cannot make one.
bool TripleOf(const Hand& h, int r, bool whole, Row& row) {
  int c = h.count[r];
  if (whole ? c >= 3 : c == 3)
    row.Group(h, r, 3);
  else if (c == 2 && h.wilds >= 1)
    row.Group(h, r, 2).Wild(h, 0);
  else if (c == 1 && h.wilds == 2)
    row.Group(h, r, 1).Wild(h, 0).Wild(h, 1);
  else
    return false;
  return true;
}

void FollowTriple(State& s, const Hand& h, int v) {
  const int L = h.level;
  if (v != L) {
    // Natural groups of four or more stay bombs; the level group gives any three.
    for (int r = std::max(v + 1, 2); r <= 14; ++r) {
      Row row;
      if (r != L && TripleOf(h, r, false, row) && !Append(s, kTriple, row)) return;
    }
    Row row;
    if (TripleOf(h, L, true, row) && !Append(s, kTriple, row)) return;
  }
  SharedSteps(s, h);
}

// Every pair rank for the triple of rank i; false once the table is full.
bool TriplesWithPairs(State& s, const Hand& h, int i) {
  int c = h.count[i];
  for (int j = 2; j <= 14; ++j) {
    if (j == i) continue;
    int p = h.count[j];
    Row row;
    if (c >= 3) {
      if (p >= 2)
        row.Group(h, i, 3).Group(h, j, 2);
      else if (p == 1 && h.wilds >= 1)
        row.Group(h, i, 3).Group(h, j, 1).Wild(h, 0);
    } else if (c == 2 && h.wilds >= 1) {
      if (p >= 2)
        row.Group(h, i, 2).Wild(h, 0).Group(h, j, 2);
      else if (p == 1 && h.wilds == 2)
        row.Group(h, i, 2).Wild(h, 0).Group(h, j, 1).Wild(h, 1);
    } else if (c == 1 && h.wilds == 2) {
      if (p >= 2) row.Group(h, i, 1).Wild(h, 0).Wild(h, 1).Group(h, j, 2);
    } else {
      return true;  // no triple of this rank
    }
    if (row.n > 0 && !Append(s, kTripleWithPair, row)) return false;
  }
  return true;
}

void FollowTripleWithPair(State& s, const Hand& h, int v) {
  const int L = h.level;
  if (v != L) {
    for (int i = std::max(v + 1, 2); i <= 14; ++i) {
      if (i != L && !TriplesWithPairs(s, h, i)) return;
    }
    if (!TriplesWithPairs(s, h, L)) return;
  }
  SharedSteps(s, h);
}

}  // namespace

bool BombList(State& s, const Hand& h) {
  for (int r = 2; r <= 14; ++r) {
    int c = h.count[r];
    Row row;
    if (c >= 4)
      row.Group(h, r, c);
    else if (c == 3 && h.wilds >= 1)
      row.Group(h, r, 3).Wild(h, 0);
    else if (c == 2 && h.wilds == 2)
      row.Group(h, r, 2).Wild(h, 0).Wild(h, 1);
    else
      continue;
    if (!Append(s, BombType(row.n), row)) return false;
  }
  return true;
}

bool SharedSteps(State& s, const Hand& h) {
  return BombList(s, h) && AllStraightFlushes(s, h) && FourJokerStep(s, h);
}

bool FourJokerStep(State& s, const Hand& h) {
  if (!h.fourJokers) return true;
  return Append(s, kFourJokers, Row{}.Group(h, kRankSmallJoker, 2).Group(h, kRankBigJoker, 2));
}

}  // namespace hints

void PromptFollow(State& s, PlayType type, int count, std::span<const CardCode> cards) {
  hints::Hand h;
  if (!hints::LoadHand(s, h)) return;
  if (type < kSingle || type > kBomb10) {
    // Nothing but four jokers beats an unknown play; four jokers on the table cannot be beaten.
    if (type != kFourJokers) hints::FourJokerStep(s, h);
    return;
  }
  if (count < 1 || count > hints::kMaxRowCards || static_cast<size_t>(count) > cards.size()) {
    return;
  }
  int v = TableValue(cards.data(), count, type, h.level);
  switch (type) {
    case kSingle:
      return hints::FollowSingle(s, h, v);
    case kPair:
      return hints::FollowPair(s, h, v);
    case kTriple:
      return hints::FollowTriple(s, h, v);
    case kTripleWithPair:
      return hints::FollowTripleWithPair(s, h, v);
    default:
      return hints::FollowRunsAndBombs(s, h, type, v);
  }
}

}  // namespace cards
