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

// After a relogin the server holds the hand as it held it: the countdowns go on, and the records
// that follow say what the server did for the player meanwhile (another seat's play closes the
// own turn, a tribute record shows the own card given). Every way out of the hand or the table
// ends what belongs to the hand and hides it. A result ends what the player could still do; the
// ready countdown it starts goes on. The login's hands are counted until a fresh login or the
// reset.
constexpr std::array<Row, kInterruptionCount> kTable{{
    // clang-format off
    //                                     own tribute turn tribute watch ready action tribute results waits login
    //                                     turn turn   clock clock  cards clock row    button                counts
    RowOf(Interruption::kReloginAccepted, C,   C,     C,    C,     C,    C,    C,     C,      C,      C,    C),
    RowOf(Interruption::kReloginRefused,  E,   E,     E,    E,     E,    E,    E,     E,      E,      E,    C),
    RowOf(Interruption::kLinkLost,        E,   E,     E,    E,     E,    E,    E,     E,      E,      E,    C),
    RowOf(Interruption::kHallReconnect,   E,   E,     E,    E,     E,    E,    E,     E,      E,      E,    E),
    RowOf(Interruption::kLeave,           E,   E,     E,    E,     E,    E,    E,     E,      E,      E,    C),
    RowOf(Interruption::kClientReset,     E,   E,     E,    E,     E,    E,    E,     E,      E,      E,    E),
    RowOf(Interruption::kResult,          E,   E,     E,    E,     E,    C,    E,     E,      C,      E,    C),
    RowOf(Interruption::kNextDeal,        E,   E,     E,    E,     E,    E,    E,     E,      E,      E,    C),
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
    "relogin accepted", "relogin refused", "link lost", "the hall's 22",
    "leaving", "client reset", "a result record", "the next deal"};

constexpr std::array<const char*, kPieceCount> kPieceNames = {
    "own turn", "tribute turn", "turn clock", "tribute clock", "watch cards",
    "ready clock", "action row", "tribute button", "results", "waits", "login counts"};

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
  if (ends(Piece::kWaits)) Epoch();
  if (ends(Piece::kOwnTurn)) turn_.End(TurnEnd::kClosed);
  if (ends(Piece::kTributeTurn)) {
    hand_.tributePhase = hand_.payTributeTurn = hand_.returnTributeTurn = false;
  }
  // The clock is the turn's, the tribute's or the ready countdown's: hidden when the one it
  // shows ends, and whenever all three end.
  bool hideClock = ends(Piece::kTurnCountdown) && ends(Piece::kTributeCountdown) &&
                   ends(Piece::kReadyCountdown);
  if (ends(Piece::kTurnCountdown)) {
    hideClock |= hand_.turnCountdownOn || hand_.countdownShown;
    turn_.StopClock();
    hand_.countdownShown = false;
  }
  if (ends(Piece::kTributeCountdown)) {
    hideClock |= hand_.tributeCountdownOn;
    hand_.tributeCountdownOn = false;
  }
  if (ends(Piece::kReadyCountdown)) {
    hideClock |= hand_.readyCountdownOn;
    hand_.readyCountdownOn = false;
  }
  if (hideClock) display_.HideTurnClock();
  if (ends(Piece::kWatchCards)) {
    hand_.watchCardsOn = false;
    hand_.dragDisabled = false;
    display_.HideWatchCards();
  }
  if (ends(Piece::kActionRow)) display_.HideAndDisablePlayButtons();
  if (ends(Piece::kTributeButton)) {
    display_.HideTributeButton();
    display_.HideTributeWaiting();
  }
  if (ends(Piece::kResults)) hand_.Num_4 = 0;
  if (ends(Piece::kLoginCounts)) {
    for (int seat = 0; seat < cards::kSeatCount; ++seat) {
      display_.ClearHandHistory(seat);
      hand_.sessionScore[static_cast<size_t>(seat)] = 0;
    }
    hand_.handNo = 0;  // no hand counted
  }

  switch (what) {
    case Interruption::kReloginAccepted:
    case Interruption::kLeave:  // the hand's course stays until the client reset
    case Interruption::kResult:
    case Interruption::kNextDeal:
    case Interruption::kCount:
      break;
    case Interruption::kReloginRefused:
    case Interruption::kLinkLost:
      turn_.HandOff(HandEnd::kLinkLost);
      break;
    case Interruption::kHallReconnect:
      // A fresh login: the next deal is taken.
      turn_.HandOff(HandEnd::kReconnect);
      turn_.DealCleared();
      break;
    case Interruption::kClientReset:
      turn_.HandOff(HandEnd::kLeaving);
      turn_.DealCleared();
      turn_.ResetHand();
      break;
  }
}

}  // namespace hand
