#include "hand/tribute_rule.h"

#include <algorithm>

namespace hand {
namespace {

// Only the low four bits of a seat byte count.
bool SingleSeatBit(uint8_t b) {
  b &= 15;
  return b == 1 || b == 2 || b == 4 || b == 8;
}

}  // namespace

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

TributePhaseSeats DecideTributePhase(const TributePhase& r, uint8_t ownSeat) {
  TributePhaseSeats s;
  if (r.phaseSeat1 != 0) s.seatA = cards::RelativeSeat(r.phaseSeat1, ownSeat);
  if (r.phaseSeat2 != 0) {
    s.twoSeats = true;
    s.seatB = cards::RelativeSeat(r.phaseSeat2, ownSeat);
  }
  s.ownActs = s.seatA == 0 || (s.twoSeats && s.seatB == 0);
  return s;
}

std::optional<cards::CardCode> ShownTributeCard(const TributeExchange& r) {
  const cards::CardCode c = cards::MakeCard(r.tributeRank, r.tributeSuit);
  if (!cards::IsDeckCard(c) || cards::CardSuit(c) != r.tributeSuit) return std::nullopt;
  return c;
}

cards::CardCode ReceivedTributeCard(cards::CardCode shown, int givenId) {
  return cards::MakeCard(cards::CardRank(shown), cards::CardSuit(shown), 16, givenId);
}

TributeSwap DecideTributeSwap(const TributeExchange& r, uint8_t ownSeat) {
  TributeSwap s;
  const bool onePair = r.exchangePairs == 1, twoPairs = r.exchangePairs == 2;
  if (!onePair && !twoPairs) return s;
  if (!SingleSeatBit(r.pairSeat1) || !SingleSeatBit(r.pairSeat2) ||
      (r.pairSeat1 & 15) == (r.pairSeat2 & 15))
    return s;
  const int a = cards::RelativeSeat(r.pairSeat1, ownSeat);
  const int b = cards::RelativeSeat(r.pairSeat2, ownSeat);
  s.players = onePair ? 2 : 4;
  s.seatA = a;
  s.seatB = b;
  if (a == 0 || b == 0) {
    s.withSeat0 = 1;
    s.receiveFrom = a == 0 ? b : a;
  } else if (twoPairs) {
    s.receiveFrom = 6 - a - b;  // the seat the named pair leaves out
  }
  return s;
}

}  // namespace hand
