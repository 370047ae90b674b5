// Follow hints against runs (two triples, three pairs, straights), bombs and straight
// flushes. In runs every card stands at its natural rank and wild cards fill the gaps.
#include <algorithm>

#include "cards/hints_internal.h"

namespace cards::hints {
namespace {

void FollowTwoTriples(State& s, const Hand& h, int v) {
  for (int i = std::max(v + 1, 2); i <= 13; ++i) {
    int a = h.count[i], b = h.count[i + 1];
    Row row;
    if (a >= 3 && b >= 3)
      row.Group(h, i, 3).Group(h, i + 1, 3);
    else if (a >= 2 && b >= 3 && h.wilds >= 1)
      row.Group(h, i, 2).Wild(h, 0).Group(h, i + 1, 3);
    else if (a >= 3 && b >= 2 && h.wilds >= 1)
      row.Group(h, i, 3).Group(h, i + 1, 2).Wild(h, 0);
    else
      continue;
    if (!Append(s, kTwoTriples, row)) return;
  }
  SharedSteps(s, h);
}

void FollowThreePairs(State& s, const Hand& h, int v) {
  for (int i = std::max(v + 1, 2); i <= 12; ++i) {
    // Up to one rank of the three may hold a single card, completed by the first wild card.
    int shortRank = -1;
    bool possible = true;
    for (int k = 0; k < 3 && possible; ++k) {
      if (h.count[i + k] >= 2) continue;
      if (h.count[i + k] == 1 && shortRank < 0 && h.wilds >= 1)
        shortRank = i + k;
      else
        possible = false;
    }
    if (!possible) continue;
    Row row;
    for (int k = 0; k < 3; ++k) {
      if (i + k == shortRank)
        row.Group(h, i + k, 1).Wild(h, 0);
      else
        row.Group(h, i + k, 2);
    }
    if (!Append(s, kThreePairs, row)) return;
  }
  SharedSteps(s, h);
}

void FollowStraight(State& s, const Hand& h, int v) {
  for (int i = std::max(v + 1, 2); i <= 10; ++i) {
    int empty = 0;
    for (int k = 0; k < 5; ++k) empty += h.count[i + k] == 0;
    if (empty > h.wilds) continue;
    Row row;
    int nextWild = 0;
    for (int k = 0; k < 5; ++k) {
      if (h.count[i + k] > 0)
        row.Group(h, i + k, 1);
      else
        row.Wild(h, nextWild++);
    }
    if (!Append(s, kStraight, row)) return;
  }
  SharedSteps(s, h);
}

// Bombs of n cards of one rank above v, then of the level rank; none above a level bomb.
bool SameSizeBombs(State& s, const Hand& h, PlayType type, int n, int v) {
  if (v == h.level) return true;
  auto bombOf = [&](int r) {
    int c = h.count[r];
    Row row;
    if (c >= n)
      row.Group(h, r, n);
    else if (c >= n - 1 && h.wilds >= 1)
      row.Group(h, r, n - 1).Wild(h, 0);
    else if (c >= n - 2 && h.wilds == 2)
      row.Group(h, r, n - 2).Wild(h, 0).Wild(h, 1);
    else
      return true;
    return Append(s, type, row);
  };
  for (int r = std::max(v + 1, 2); r <= 14; ++r) {
    if (r != h.level && !bombOf(r)) return false;
  }
  return bombOf(h.level);
}

// Bombs of more than n cards, of any rank.
bool LargerBombs(State& s, const Hand& h, int n) {
  for (int r = 2; r <= 14; ++r) {
    int c = h.count[r];
    Row row;
    if (c > n)
      row.Group(h, r, c);
    else if (c == n && h.wilds >= 1)
      row.Group(h, r, c).Wild(h, 0);
    else if (c == n - 1 && h.wilds == 2)
      row.Group(h, r, c).Wild(h, 0).Wild(h, 1);
    else
      continue;
    if (!Append(s, BombType(row.n), row)) return false;
  }
  return true;
}

void FollowBomb(State& s, const Hand& h, PlayType type, int v) {
  int n = type == kBomb4 ? 4 : type == kBomb5 ? 5 : type - 5;
  if (!SameSizeBombs(s, h, type, n, v)) return;
  if (type == kBomb4) {
    if (LargerBombs(s, h, n) && AllStraightFlushes(s, h)) FourJokerStep(s, h);
  } else if (type == kBomb5) {
    // A straight flush beats a bomb of five and loses to a bomb of six.
    if (AllStraightFlushes(s, h) && LargerBombs(s, h, n)) FourJokerStep(s, h);
  } else {
    if (LargerBombs(s, h, n)) FourJokerStep(s, h);
  }
}

void FollowStraightFlush(State& s, const Hand& h, int v) {
  for (int suit = 0; suit < 4; ++suit) {
    for (int low = std::max(v + 1, 2); low <= 10; ++low) {
      if (!ScanWindow(s, h, PowerOfTwo(static_cast<int16_t>(suit)), low)) return;
    }
  }
  if (LargerBombs(s, h, 5)) FourJokerStep(s, h);
}

}  // namespace

void FollowRunsAndBombs(State& s, const Hand& h, PlayType type, int v) {
  switch (type) {
    case kTwoTriples:
      return FollowTwoTriples(s, h, v);
    case kThreePairs:
      return FollowThreePairs(s, h, v);
    case kStraight:
      return FollowStraight(s, h, v);
    case kStraightFlush:
      return FollowStraightFlush(s, h, v);
    default:
      return FollowBomb(s, h, type, v);
  }
}

}  // namespace cards::hints
