// The interruptions of a hand as one table, and the engine's entry that applies a row.
#include <string>

#include "hand/game.h"
#include "hand/interruptions.h"
#include "hand/result_board.h"

namespace hand {
namespace {

constexpr Fate E = Fate::kEnds, C = Fate::kCarriesOn;

static_assert(session::OneCellPerPiece<Piece, PieceCells, kPieceCount>(CellOf),
              "a cell of its own for every piece");

// Every way out of the table or the session at it ends what the player could still do and the
// result; the hand is off unless a record of its own ends it (the result's, the next deal's); the
// deal is dropped with the login it belongs to; the login's hands are counted until a fresh login
// or the client reset. A result record ends what the player could still do; the four shown end
// the hand and its deal, and the ready countdown that starts then goes on. The next deal takes
// the place of the deal before it; it turns the hand on itself.
// Each interruption's row. A switch without a default: an interruption without its row does not
// build, and the compiler names it (-Werror=switch).
constexpr InterruptionRow RowFor(Interruption what) {
  using enum Interruption;
  switch (what) {
    // clang-format off
    case kSessionEnd:
      return {what, {.moves = E, .result = E, .inPlay = E,
                     .dealt = C, .shopWaits = C, .loginCounts = C}};
    case kHallReconnect:
      return {what, {.moves = E, .result = E, .inPlay = E,
                     .dealt = E, .shopWaits = C, .loginCounts = E}};
    case kLeave:
      return {what, {.moves = E, .result = E, .inPlay = E,
                     .dealt = E, .shopWaits = E, .loginCounts = E}};
    case kResult:
      return {what, {.moves = E, .result = C, .inPlay = C,
                     .dealt = C, .shopWaits = C, .loginCounts = C}};
    case kResultShown:
      return {what, {.moves = C, .result = C, .inPlay = E,
                     .dealt = E, .shopWaits = C, .loginCounts = C}};
    case kNextDeal:
      return {what, {.moves = E, .result = E, .inPlay = C,
                     .dealt = E, .shopWaits = C, .loginCounts = C}};
    case kCount:
      break;
    // clang-format on
  }
  throw "kCount names no interruption";
}

constexpr auto kTable = session::RowsInOrder<Interruption, kInterruptionCount>(RowFor);
static_assert(session::EveryCellGiven<Piece, kPieceCount, kTable>(), "a cell for every piece");

// A piece of the hand ends or carries on: nothing of it waits for the link or goes out.
constexpr bool EndsOrCarriesOn() {
  for (const InterruptionRow& row : kTable) {
    for (size_t p = 0; p < kPieceCount; ++p) {
      const Fate fate = row.FateOf(static_cast<Piece>(p));
      if (fate == Fate::kWaits || fate == Fate::kGoesOut) return false;
    }
  }
  return true;
}
static_assert(EndsOrCarriesOn(), "a piece of the hand ends or carries on");

}  // namespace

const InterruptionRow& RowOf(Interruption what) { return kTable[static_cast<size_t>(what)]; }

Fate FateOf(Interruption what, Piece piece) { return RowOf(what).FateOf(piece); }

// A switch without a default: an interruption or a piece without its name does not build, and
// the compiler names it (-Werror=switch).
const char* InterruptionName(Interruption what) {
  using enum Interruption;
  switch (what) {
    case kSessionEnd:
      return "the session at the table ends";
    case kHallReconnect:
      return "the hall's 22";
    case kLeave:
      return "the table left";
    case kResult:
      return "a result record";
    case kResultShown:
      return "the hand's result shown";
    case kNextDeal:
      return "the next deal";
    case kCount:
      break;
  }
  return "no interruption";
}

const char* PieceName(Piece p) {
  using enum Piece;
  switch (p) {
    case kMoves:
      return "the player's moves and the waits";
    case kResult:
      return "the result and its ready clock";
    case kInPlay:
      return "the hand on";
    case kDealt:
      return "the deal";
    case kShopWaits:
      return "purchases waiting";
    case kLoginCounts:
      return "the login's hands";
    case kCount:
      break;
  }
  return "no piece";
}

std::string InterruptionTableMarkdown() {
  return session::TableMarkdown<Piece, kPieceCount>("interruption", kTable, InterruptionName,
                                                    PieceName);
}

void Game::Interrupt(Interruption what) {
  const auto ends = [what](Piece p) { return FateOf(what, p) == Fate::kEnds; };
  // The clock goes before the countdowns it shows stop: their owner says when.
  ClockGoesWith(ends(Piece::kMoves), ends(Piece::kResult));
  for (size_t p = 0; p < kPieceCount; ++p) {
    const Piece piece = static_cast<Piece>(p);
    if (ends(piece)) EndPiece(piece);
  }
}

// Each piece's end, found by its enumerator: hand_core builds with -Werror=switch, so a piece
// without its case here does not compile (tests/hand/CMakeLists.txt plants one to show it).
void Game::EndPiece(Piece piece) {
  switch (piece) {
    case Piece::kMoves:
      EndMoves();
      break;
    case Piece::kResult:
      EndResult();
      break;
    case Piece::kInPlay:
      turn_.HandOff();
      break;
    case Piece::kDealt:
      turn_.DealCleared();
      break;
    case Piece::kShopWaits:
      turn_.ShopWaitsNoMore();
      break;
    case Piece::kLoginCounts:
      EndLoginCounts();
      break;
    case Piece::kCount:  // no piece
      break;
  }
}

// What the player could still do, each part through its owner, and the hand's waits.
void Game::EndMoves() {
  Epoch();                       // every wait of the hand
  turn_.End(TurnEnd::kClosed);   // the own turn and the turn clock, whoever's it was
  hand_.countdownShown = false;  // no other seat's clock comes up
  EndWatchCards();
  display_.HideAndDisablePlayButtons();
  CloseTributeTurn();
}

// The result records gathered so far, and the ready countdown between hands.
void Game::EndResult() {
  StopReadyCountdown();
  ForgetResults(hand_);
}

// The login's hands: none counted, no history, no session score.
void Game::EndLoginCounts() {
  for (int seat = 0; seat < cards::kSeatCount; ++seat) {
    display_.ClearHandHistory(seat);
    hand_.sessionScore[static_cast<size_t>(seat)] = 0;
  }
  hand_.handNo = 0;
}

}  // namespace hand
