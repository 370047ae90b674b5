#pragma once
// What each interruption of a hand does to each piece of it, in one table: the piece ends, or it
// carries on. hand::Game::Interrupt applies a row: a switch over Piece finds the end of each piece
// that ends, one step of its owner (game_interruptions.cpp). An accepted relogin is no
// interruption of the hand: the records that follow bring the hand in line with the server by the
// record rules themselves (game.h), which hold whatever came before.
#include <cstddef>
#include <cstdint>
#include <string>

#include "session/fate.h"

namespace hand {

using session::Cell;
using session::Fate;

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

// A row's cells: what an interruption does to each piece, one member per piece (session/fate.h),
// in the order of Piece. A piece ends (stopped, its flags cleared, its controls and notices
// hidden) or carries on.
struct PieceCells {
  Cell moves;
  Cell result;
  Cell inPlay;
  Cell dealt;
  Cell shopWaits;
  Cell loginCounts;
};

// Each piece's cell, for the applier and the printer: a switch without a default keeps it
// complete (-Werror=switch), and game_interruptions.cpp checks that no two pieces share a cell.
constexpr Cell PieceCells::*CellOf(Piece piece) {
  switch (piece) {
    case Piece::kMoves:
      return &PieceCells::moves;
    case Piece::kResult:
      return &PieceCells::result;
    case Piece::kInPlay:
      return &PieceCells::inPlay;
    case Piece::kDealt:
      return &PieceCells::dealt;
    case Piece::kShopWaits:
      return &PieceCells::shopWaits;
    case Piece::kLoginCounts:
      return &PieceCells::loginCounts;
    case Piece::kCount:
      break;
  }
  return nullptr;
}

struct InterruptionRow {
  Interruption event;
  PieceCells fates;

  constexpr Fate FateOf(Piece piece) const { return (fates.*CellOf(piece)).fate; }
};

// The table's row of an interruption (game_interruptions.cpp), and one of its cells.
const InterruptionRow& RowOf(Interruption what);
Fate FateOf(Interruption what, Piece piece);

// Names as the docs give them.
const char* InterruptionName(Interruption what);
const char* PieceName(Piece piece);
// The table as docs/architecture.md shows it, in Markdown.
std::string InterruptionTableMarkdown();

}  // namespace hand
