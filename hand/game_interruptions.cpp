// The interruptions of a hand as one table, and the engine's entry that applies a row.
#include <array>
#include <string>

#include "hand/game.h"
#include "hand/interruptions.h"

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
// or the client reset. A result ends what the player could still do; the ready countdown it starts
// goes on.
constexpr std::array<Row, kInterruptionCount> kTable{{
    // clang-format off
    //                                  moves result in    dealt shop  login
    //                                               play        waits counts
    RowOf(Interruption::kSessionEnd,    E,    E,     E,    C,    C,    C),
    RowOf(Interruption::kHallReconnect, E,    E,     E,    E,    C,    E),
    RowOf(Interruption::kLeave,         E,    E,     E,    E,    E,    E),
    RowOf(Interruption::kResult,        E,    C,     C,    C,    C,    C),
    RowOf(Interruption::kNextDeal,      E,    E,     C,    C,    C,    C),
    // clang-format on
}};

constexpr bool EveryRowInPlace() {
  for (size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<size_t>(kTable[i].what) != i) return false;
  }
  return true;
}
static_assert(EveryRowInPlace(), "one row per interruption, in the enum's order");

constexpr std::array<const char*, kInterruptionCount> kNames = {
    "the session at the table ends", "the hall's 22", "the table left", "a result record",
    "the next deal"};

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
  const bool moves = ends(Piece::kMoves);
  const bool result = ends(Piece::kResult);
  // The clock shows the turn's, the tribute's or the ready countdown: hidden when the one it
  // shows ends, and whenever all of them end.
  const bool hideClock =
      (moves && result) ||
      (moves && (hand_.turnCountdownOn || hand_.countdownShown || hand_.tributeCountdownOn)) ||
      (result && hand_.readyCountdownOn);
  if (moves) {
    Epoch();
    turn_.End(TurnEnd::kClosed);
    hand_.tributePhase = hand_.payTributeTurn = hand_.returnTributeTurn = false;
    turn_.StopClock();
    hand_.countdownShown = false;
    hand_.tributeCountdownOn = false;
  }
  if (result) {
    hand_.readyCountdownOn = false;
    hand_.Num_4 = 0;
  }
  if (hideClock) display_.HideTurnClock();
  if (moves) {
    hand_.watchCardsOn = false;
    hand_.dragDisabled = false;
    display_.HideWatchCards();
    display_.HideAndDisablePlayButtons();
    display_.HideTributeButton();
    display_.HideTributeWaiting();
  }
  if (ends(Piece::kInPlay)) turn_.HandOff();
  if (ends(Piece::kDealt)) turn_.DealCleared();
  if (ends(Piece::kShopWaits)) turn_.ShopWaitsNoMore();
  if (ends(Piece::kLoginCounts)) {
    for (int seat = 0; seat < cards::kSeatCount; ++seat) {
      display_.ClearHandHistory(seat);
      hand_.sessionScore[static_cast<size_t>(seat)] = 0;
    }
    hand_.handNo = 0;  // no hand counted
  }
}

}  // namespace hand
