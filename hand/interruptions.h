#pragma once
// What each interruption of a hand does to each piece of it, in one table: the piece ends, it
// carries on, or it is brought in line by the records that follow. hand::Game::Interrupt applies
// a row; what an interruption does to the hand's course (its phase) is the entry's own.
#include <array>
#include <cstddef>
#include <cstdint>

namespace hand {

enum class Interruption : uint8_t {
  kReloginAccepted,  // the link is back in the same session: the server carries the hand on
  kReloginRefused,   // the program ends
  kLinkLost,         // reconnecting gave up
  kHallReconnect,    // the hall's message 22: a fresh login
  kLeave,            // leaving the table (the exit dialog, the hall's 1024 or 771, a kick)
  kClientReset,      // the table and the players gone
  kResult,           // a result record: the hand is over
  kNextDeal,         // a deal taken: the new-hand reset
};

enum class Piece : uint8_t {
  kOwnTurn,           // the own turn's one play or pass
  kTributeTurn,       // the own seat's tribute card still to give
  kTurnCountdown,     // its clock, whoever's turn
  kTributeCountdown,  // and the tribute's
  kWatchCards,        // the seconds to look at the dealt hand, with their notice
  kReadyCountdown,    // the seconds to the ready for the next hand
  kActionRow,         // play, hint and pass
  kTributeButton,     // with the waiting banner
  kOwnRow,            // the own cards
  kResults,           // the result records gathered so far
  kWaits,             // the animations and pauses under way
};
constexpr size_t kPieceCount = 11;

enum class Effect : uint8_t {
  kEnds,       // stopped, its flags cleared, its controls and notices hidden
  kCarriesOn,  // untouched
  kInLine,     // untouched now; the records that follow bring it in line with the server
};

// The effect of an interruption on a piece, as the table in game_interruptions.cpp says.
Effect EffectOf(Interruption what, Piece piece);

}  // namespace hand
