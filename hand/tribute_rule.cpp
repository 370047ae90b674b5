/*
 * Decides the tribute from plain values, with no display and no stored state. TributeCardAllowed
 * is the rule itself; the timeout choice first tries the countdown's card against it, then
 * searches the sorted hand. The record functions turn absolute seat bytes into seats relative to
 * the own one and answer with an empty or default result when a record does not fit.
 */
#include "hand/tribute_rule.h"

#include <algorithm>
#include <vector>

#include "cards/seat_hands.h"

namespace hand {
namespace {

constexpr size_t kReturnSlot = 26;  // the card given back, in the value order

// The hand in the value order, highest first.
std::vector<cards::CardCode> ByValue(std::span<const cards::CardCode> hand, int level) {
  // SortByValue works on a seat's record, so a scratch State carries the cards through seat 0;
  // cards beyond its slots are dropped.
  cards::State sorted;
  const size_t n = std::min(hand.size(), sorted.custom[0].cards.size());
  for (size_t i = 0; i < n; ++i) sorted.custom[0].cards[i].Value = hand[i];
  cards::SortByValue(sorted, 0, static_cast<int>(n), level);
  std::vector<cards::CardCode> out;
  for (size_t i = 0; i < n; ++i) out.push_back(sorted.custom[0].cards[i].Value);
  return out;
}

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
  // At level 5, a hand with a highest rank of 13 and a plain 5 must pay the 5; with a joker of
  // rank 15 the highest stays 15.
  if (highest < kRankSmallJoker && plainLevelCard) highest = level;
  return CardRank(card) == highest;
}

std::optional<cards::CardCode> ExpiryTributeCard(std::span<const cards::CardCode> hand, int level,
                                                 bool paying) {
  const std::vector<cards::CardCode> sorted = ByValue(hand, level);
  if (!paying) {
    // Slot 26 exists only in a hand of at least 27 cards.
    if (sorted.size() <= kReturnSlot) return std::nullopt;
    return sorted[kReturnSlot];
  }
  // Two wild cards at most, so one of the three highest is not wild.
  for (size_t k = 0; k < 3 && k < sorted.size(); ++k) {
    if (!cards::IsWild(sorted[k], level)) return sorted[k];
  }
  return std::nullopt;
}

std::optional<cards::CardCode> TimedOutTributeCard(std::span<const cards::CardCode> hand, int level,
                                                   bool paying) {
  const std::optional<cards::CardCode> expiry = ExpiryTributeCard(hand, level, paying);
  if (expiry && TributeCardAllowed(hand, *expiry, level, paying)) return expiry;
  std::vector<cards::CardCode> sorted = ByValue(hand, level);
  // Reversed, the search for a returned card starts from the lowest value.
  if (!paying) std::reverse(sorted.begin(), sorted.end());
  for (cards::CardCode c : sorted) {
    if (TributeCardAllowed(hand, c, level, paying)) return c;
  }
  return std::nullopt;
}

TributePhaseSeats DecideTributePhase(const TributePhase& r, uint8_t ownSeat) {
  TributePhaseSeats s;
  if (r.phaseSeat1 != 0) s.seatA = cards::RelativeSeat(r.phaseSeat1, ownSeat);
  if (r.phaseSeat2 != 0) {
    s.twoSeats = true;
    s.seatB = cards::RelativeSeat(r.phaseSeat2, ownSeat);
  }
  // A zero first byte leaves seatA at 0 and so counts as the own seat. seatB also defaults to 0,
  // hence the twoSeats test.
  s.ownActs = s.seatA == 0 || (s.twoSeats && s.seatB == 0);
  return s;
}

std::optional<cards::CardCode> ShownTributeCard(const TributeExchange& r) {
  const cards::CardCode c = cards::MakeCard(r.tributeRank, r.tributeSuit);
  // The suit is read back from the built card, so a suit byte that MakeCard does not keep intact
  // is refused.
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
    // The relative seats 0 to 3 add up to 6. If the named pair is 1 and 3, the own seat swaps with
    // 6 - 1 - 3 = 2.
    s.receiveFrom = 6 - a - b;  // the seat the named pair leaves out
  }
  return s;
}

}  // namespace hand
