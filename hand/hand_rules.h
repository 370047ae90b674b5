#pragma once
// The decisions of the hand's records that need no window: whether a deal is taken, how a level
// reads, how long the turn clock runs and what the own seat does when the turn is its, what a
// table start changes and which seats a ready record marks.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cards/state.h"
#include "hand/hand_records.h"

namespace hand {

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

// A table start (command 16, byte 15 = 0).
struct TableStart {
  bool timeLimitEnded = false;  // g_bTimeLimit was set: it and inHandForShop are cleared
  bool shuffle = false;         // the shuffle screen is placed and announced (shufflePending)
  bool pageOk = false;          // shufflePageOk set
  bool raiseNow = false;        // the shuffle screen rises at once
  // The wealth badge: a multiplier read from the record (kept whatever its value), the
  // caption, and whether the badge shows. With no multiplier at the table the record's is not
  // read and the badge hides.
  std::optional<int32_t> multiple;
  bool wealthShown = false;
};
TableStart DecideTableStart(const SeatState& s, bool gTimeLimit, bool watchMode,
                            int32_t isWealthMutiple);

// A coin shortage (command 16, byte 15 of 3 and up) names the own seat among those out of coins:
// a seat bit seen from ownSeat as relative seat 0, as the dispatcher names the seats. The
// session at the table ends then, and its row ends the hand.
bool OwnSeatOutOfCoins(const SeatState& s, uint8_t ownSeat);

// The seats a ready record marks: a seat someone sits at whose account is the record's.
std::array<bool, 4> ReadySeats(const PlayerReady& ready, const cards::State& cards);

}  // namespace hand
