/*
 * Turns values from records and table state into decisions that it returns, changing nothing
 * itself. The functions share no state and do not call one another. Seats come in as bits, and
 * where it matters who sits there cards::RelativeSeat converts them: 0 is the own seat, 2 the
 * partner.
 */
#include "hand/hand_rules.h"

#include <algorithm>

#include "cards/card_code.h"
#include "cards/state.h"
#include "hand/hand_records.h"

namespace hand {

bool AcceptDeal(uint8_t seatBit, uint8_t ownSeat, bool handDealt) {
  return (seatBit & 0x0F) == ownSeat && !handDealt;
}

std::optional<std::string> LevelCaption(int level) {
  static const char* const kCourt[] = {"J", "Q", "K", "A"};
  if (level >= 2 && level <= 10) return std::to_string(level);
  if (level >= 11 && level <= 14) return kCourt[level - 11];
  return std::nullopt;
}

bool OwnTeamsLevel(uint8_t levelOwner, uint8_t ownSeat) {
  const int seat = cards::RelativeSeat(levelOwner & 0x0F, ownSeat);
  return seat == 0 || seat == 2;
}

int16_t TurnSeconds(bool opening, bool ownTurnNext, bool autoTurn) {
  // Tested before the opening, so an automatic own turn that opens the hand gets 1 second, not 25.
  if (ownTurnNext && autoTurn) return 1;
  return opening ? 25 : 20;
}

OwnTurn DecideOwnTurn(uint8_t status, uint8_t optcheck, int16_t lastPlayType, int16_t lastPlayCount,
                      int16_t ownCards) {
  // Comes before the status test: without a check byte the answer is kUnchecked even when the hand
  // is over.
  if (optcheck == 0) return OwnTurn::kUnchecked;
  if (status >= kStatusHandOver) return OwnTurn::kNone;
  // Two own cards against a play of three pass; against a pair the turn opens.
  if (lastPlayType > 0 && ownCards <= 2 && lastPlayCount > ownCards) return OwnTurn::kAutoPass;
  return OwnTurn::kOpen;
}

bool PartnerHandFits(const PartnerHand& hand, int usedPictures) {
  const int n = hand.partnerCount;
  if (n < 1 || n > cards::kHandSize || n + usedPictures > cards::kSlotCount) return false;
  // Must precede all_of, which reads n cards from the start.
  if (hand.partnerCards.size() < static_cast<size_t>(n)) return false;
  return std::all_of(hand.partnerCards.begin(), hand.partnerCards.begin() + n, cards::IsDeckCard);
}

TableStart DecideTableStart(const SeatState& s, bool gTimeLimit, bool watchMode,
                            int32_t isWealthMutiple) {
  TableStart out;
  if (gTimeLimit) {
    out.timeLimitEnded = true;
    if (!watchMode) {
      out.shuffle = true;
      out.pageOk = s.pageOrRooms == 1;
      out.raiseNow = s.shuffleNow;
    }
  }
  if (isWealthMutiple != 0) {
    out.multiple = s.wealthMultiple;
    out.wealthShown = s.wealthMultiple >= 2;
  }
  return out;
}

bool OwnSeatOutOfCoins(const SeatState& s, uint8_t ownSeat) {
  for (const int bit : {1, 2, 4, 8}) {
    if ((s.outSeats & bit) != 0 && cards::RelativeSeat(bit, ownSeat) == 0) return true;
  }
  return false;
}

std::array<bool, 4> ReadySeats(const PlayerReady& ready, const cards::State& cards) {
  std::array<bool, 4> seats{};
  if (!ready.ready) return seats;
  for (int i = 0; i < cards::kSeatCount; ++i) {
    const std::string& name = cards.custom[i].name;
    // Without the empty test, a record with an empty name would mark vacant seats.
    seats[i] = !name.empty() && name == ready.name;
  }
  return seats;
}

}  // namespace hand
