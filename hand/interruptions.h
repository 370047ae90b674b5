#pragma once
// What each interruption of a hand does to each piece of it, in one table: the piece ends, or it
// carries on. hand::Game::Interrupt applies a row; what an interruption does to the hand's course
// (its phase) is the entry's own. After a relogin the records that follow bring the hand in line
// with the server by the record rules themselves (game.h), which hold whatever came before.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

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
  kCount,
};
constexpr size_t kInterruptionCount = static_cast<size_t>(Interruption::kCount);

enum class Piece : uint8_t {
  kOwnTurn,           // the own turn's one play or pass
  kTributeTurn,       // the own seat's tribute card still to give
  kTurnCountdown,     // its clock, whoever's turn
  kTributeCountdown,  // and the tribute's
  kWatchCards,        // the seconds to look at the dealt hand, with their notice
  kReadyCountdown,    // the seconds to the ready for the next hand
  kActionRow,         // play, hint and pass
  kTributeButton,     // with the waiting banner
  kResults,           // the result records gathered so far
  kWaits,             // the animations and pauses under way
  kLoginCounts,       // the login's hands: their count, the hand history, the session score
  kCount,
};
constexpr size_t kPieceCount = static_cast<size_t>(Piece::kCount);

enum class Effect : uint8_t {
  kEnds,       // stopped, its flags cleared, its controls and notices hidden
  kCarriesOn,  // untouched
};

// The effect of an interruption on a piece, as the table in game_interruptions.cpp says.
Effect EffectOf(Interruption what, Piece piece);

// Names as the docs give them.
const char* InterruptionName(Interruption what);
// The table as docs/architecture.md shows it, in Markdown.
std::string InterruptionTableMarkdown();

}  // namespace hand
