// The interruptions of a hand as one table, and the engine's entry that applies a row.
#include <array>
#include <string>

#include "hand/game.h"
#include "hand/interruptions.h"
#include "hand/result_board.h"

namespace hand {
namespace {

constexpr Effect E = Effect::kEnds, C = Effect::kCarriesOn;

struct Row {
  Interruption what;
  std::array<Effect, kPieceCount> effect;  // by Piece
};

// A row with a cell for every piece: a new piece does not compile until each row says what
// happens to it.
template <typename... Cells>
constexpr Row RowOf(Interruption what, Cells... cells) {
  static_assert(sizeof...(Cells) == kPieceCount, "a cell for every piece");
  return {what, {cells...}};
}

// Every way out of the table or the session at it ends what the player could still do and the
// result; the hand is off unless a record of its own ends it (the result's, the next deal's); the
// deal is dropped with the login it belongs to; the login's hands are counted until a fresh login
// or the client reset. A result record ends what the player could still do; the four shown end
// the hand and its deal, and the ready countdown that starts then goes on. The next deal takes
// the place of the deal before it; it turns the hand on itself.
// Each interruption's row. A switch without a default: an interruption without its row does not
// build, and the compiler names it (-Werror=switch).
constexpr Row RowFor(Interruption what) {
  using enum Interruption;
  switch (what) {
    // clang-format off
    //                                    moves result in    dealt shop  login
    //                                                 play        waits counts
    case kSessionEnd:    return RowOf(what, E,    E,     E,    C,    C,    C);
    case kHallReconnect: return RowOf(what, E,    E,     E,    E,    C,    E);
    case kLeave:         return RowOf(what, E,    E,     E,    E,    E,    E);
    case kResult:        return RowOf(what, E,    C,     C,    C,    C,    C);
    case kResultShown:   return RowOf(what, C,    C,     E,    E,    C,    C);
    case kNextDeal:      return RowOf(what, E,    E,     C,    E,    C,    C);
    case kCount:
      break;
    // clang-format on
  }
  throw "kCount names no interruption";
}

constexpr std::array<Row, kInterruptionCount> kTable = [] {
  std::array<Row, kInterruptionCount> rows{};
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = RowFor(static_cast<Interruption>(i));
  return rows;
}();

constexpr std::array<const char*, kInterruptionCount> kNames = {
    "the session at the table ends", "the hall's 22", "the table left", "a result record",
    "the hand's result shown", "the next deal"};

constexpr std::array<const char*, kPieceCount> kPieceNames = {
    "the player's moves and the waits", "the result and its ready clock", "the hand on",
    "the deal", "purchases waiting", "the login's hands"};

constexpr bool EveryNameSet() {
  for (const char* n : kNames) if (!n) return false;
  for (const char* n : kPieceNames) if (!n) return false;
  return true;
}
static_assert(EveryNameSet(), "a name for every interruption and piece");

}  // namespace

Effect EffectOf(Interruption what, Piece piece) {
  return kTable[static_cast<size_t>(what)].effect[static_cast<size_t>(piece)];
}

const char* InterruptionName(Interruption what) { return kNames[static_cast<size_t>(what)]; }

std::string InterruptionTableMarkdown() {
  std::string out = "| interruption |";
  for (const char* name : kPieceNames) out += std::string(" ") + name + " |";
  out += "\n|---|";
  for (size_t p = 0; p < kPieceCount; ++p) out += "---|";
  out += "\n";
  for (const Row& row : kTable) {
    out += std::string("| ") + InterruptionName(row.what) + " |";
    for (const Effect e : row.effect) out += e == E ? " ends |" : " carries on |";
    out += "\n";
  }
  return out;
}

void Game::Interrupt(Interruption what) {
  const auto ends = [what](Piece p) { return EffectOf(what, p) == Effect::kEnds; };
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
