#pragma once
// What each interruption of a hand does to each piece of it, in one table: the piece ends, or it
// carries on. hand::Game::Interrupt applies a row: a switch over Piece finds the end of each piece
// that ends, one step of its owner (game_interruptions.cpp). An accepted relogin is no
// interruption of the hand: the records that follow bring the hand in line with the server by the
// record rules themselves (game.h), which hold whatever came before.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace hand {

enum class Interruption : uint8_t {
  kSessionEnd,     // the session at the table ends: a kick, a refused relogin, the reconnection
                   // given up
  kHallReconnect,  // the hall's message 22: a fresh login
  kLeave,          // the table left: a leave (the exit dialog, the game-over dialog's OK, the
                   // hall's 1024 or 771) or the client reset
  kResult,         // a result record: the hand's play is over
  kResultShown,    // the four result records gathered and shown: the hand is over
  kNextDeal,       // a deal taken: the new-hand reset
  kCount,
};
constexpr size_t kInterruptionCount = static_cast<size_t>(Interruption::kCount);

enum class Piece : uint8_t {
  // What the player could still do in the hand, and the hand's waits: the own turn and the own
  // tribute, their clocks, the hand-viewing seconds, the action row, the tribute button, the
  // animations and pauses under way.
  kMoves,
  kResult,     // the result records gathered so far, and the ready countdown the result starts
  kInPlay,     // the hand on: InGame, the hand's phase
  kDealt,      // the deal taken: handDealt
  kShopWaits,  // purchases waiting for the hand's end: inHandForShop
  kLoginCounts,  // the login's hands: their count, the hand history, the session score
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
