#pragma once
// The tribute's rules: which card may be given (the rule the tribute button applies and the
// server checks), who acts in a tribute phase, which given card a tribute record shows, and what
// its exchange swaps.
#include <cstdint>
#include <optional>
#include <span>

#include "cards/card_code.h"
#include "hand/hand_records.h"

namespace hand {

// Paying: never a wild card, and only a card of the hand's highest rank among its cards that
// are not wild (a joker counts its rank, 15 or 16); without jokers a level-rank card that is not
// a heart outranks the others. Returning: any card but a wild one. `card` is one of `hand`.
bool TributeCardAllowed(std::span<const cards::CardCode> hand, cards::CardCode card, int level,
                        bool paying);

// The card the tribute countdown gives for the player when it runs out: of the hand sorted by
// value, highest first, paying the first of the three highest cards that is not wild, returning
// the card in slot 26. None when the hand is too short for it.
std::optional<cards::CardCode> ExpiryTributeCard(std::span<const cards::CardCode> hand, int level,
                                                 bool paying);

// The card given for a player whose time ran out on the server: the countdown's card when the
// rule lets it go, else the first card the rule lets go in the value order (paying) or the last
// (returning). The test server gives it, and the client takes it out of the own row when the
// records show its tribute given with the record of the card lost.
std::optional<cards::CardCode> TimedOutTributeCard(std::span<const cards::CardCode> hand, int level,
                                                   bool paying);

// The seats a tribute phase names, as relative seats.
struct TributePhaseSeats {
  int seatA = 0;  // byte 12's seat; 0 (the own seat) when the byte is 0
  int seatB = 0;  // byte 13's seat; 0 when the byte is 0
  bool twoSeats = false;
  bool ownActs = false;  // the own seat pays or returns; otherwise it waits for the others
};
TributePhaseSeats DecideTributePhase(const TributePhase& r, uint8_t ownSeat);

// The card a tribute record shows at the giver's seat; none when its rank and suit bytes are
// not a card of the deck.
std::optional<cards::CardCode> ShownTributeCard(const TributeExchange& r);

// The own hand's card received in the exchange: the shown card with 16 in byte 2 and the id of
// the card the player gave.
cards::CardCode ReceivedTributeCard(cards::CardCode shown, int givenId);

// What an exchange record (byte 12 = 1) swaps, as the exchange's slide takes it, and whose shown card
// joins the own hand.
struct TributeSwap {
  int players = 0;           // 2 one pair, 4 both pairs; 0 nothing swaps
  int withSeat0 = 0;         // 1 when the named pair holds the own seat
  int seatA = 0, seatB = 0;  // relative seats of bytes 14 and 15
  int receiveFrom = -1;      // the own seat's partner in the swap, -1 none
};
// A pair count other than 1 or 2, a pair byte whose low four bits are not one seat bit, or one
// seat named twice swap nothing.
TributeSwap DecideTributeSwap(const TributeExchange& r, uint8_t ownSeat);

}  // namespace hand
