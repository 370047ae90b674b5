#pragma once
// The decisions of the deal and play records that need no window: whether a deal is taken, how
// a level reads, how long the turn clock runs and what the own seat does when the turn is its.
#include <cstdint>
#include <optional>
#include <string>

#include "dispatch/hand_records.h"

namespace dispatch {

// A deal is taken when it names the own seat and no deal has been taken since the last reset.
bool AcceptDeal(uint8_t seatBit, uint8_t ownSeat, bool handDealt);

// A level rank as the level board shows it: "2" to "10", "J", "Q", "K", "A"; none otherwise.
std::optional<std::string> LevelCaption(int level);

// The level played is the own partnership's: the owner's seat bit is the own or the partner's.
bool OwnTeamsLevel(uint8_t levelOwner, uint8_t ownSeat);

// Seconds on the turn clock after a play record: 25 for the opening record of the hand, 20
// otherwise, 1 for the own turn while own turns play automatically.
int16_t TurnSeconds(bool opening, bool ownTurnNext, bool autoTurn);

// What a play record naming the own seat as the next one does, once the trick's end has cleared
// the play to beat.
enum class OwnTurn {
  kNone,       // the hand is over: nothing opens
  kUnchecked,  // no turn check byte: the record ends here
  kAutoPass,   // the play to beat has more cards than the own hand: pass by itself
  kOpen,       // the turn opens
};
OwnTurn DecideOwnTurn(uint8_t status, uint8_t optcheck, int16_t lastPlayType, int16_t lastPlayCount,
                      int16_t ownCards);

// Whether the partner's hand can be shown: 1 to 27 cards, all of the deck, that fit the
// partner's card pictures its plays have not used yet.
bool PartnerHandFits(const PartnerHand& hand, int usedPictures);

}  // namespace dispatch
