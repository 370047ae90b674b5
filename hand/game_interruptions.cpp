// The interruptions of a hand as one table, and the engine's entry that applies a row.
#include <array>

#include "hand/game.h"
#include "hand/interruptions.h"

namespace hand {
namespace {

constexpr Effect E = Effect::kEnds, C = Effect::kCarriesOn, L = Effect::kInLine;

struct Row {
  Interruption what;
  std::array<Effect, kPieceCount> effect;  // by Piece
};

// After a relogin the server holds the hand as it held it: the countdowns go on, and the records
// that follow say what the server did for the player meanwhile (another seat's play closes the
// own turn, a tribute record shows the own card given). Every way out of the hand or the table
// ends what belongs to the hand and hides it; the own row stays until the next deal replaces it.
// A result ends what the player could still do; the ready countdown it starts goes on.
constexpr Row kTable[] = {
    // clang-format off
    //                                own   tribute turn   tribute watch  ready  action tribute own  results waits
    //                                turn  turn    clock  clock   cards  clock  row    button  row
    {Interruption::kReloginAccepted, {C,    L,      C,     C,      C,     C,     C,     C,      L,   C,      C}},
    {Interruption::kReloginRefused,  {E,    E,      E,     E,      E,     E,     E,     E,      C,   E,      E}},
    {Interruption::kLinkLost,        {E,    E,      E,     E,      E,     E,     E,     E,      C,   E,      E}},
    {Interruption::kHallReconnect,   {E,    E,      E,     E,      E,     E,     E,     E,      C,   E,      E}},
    {Interruption::kLeave,           {E,    E,      E,     E,      E,     E,     E,     E,      C,   E,      E}},
    {Interruption::kClientReset,     {E,    E,      E,     E,      E,     E,     E,     E,      C,   E,      E}},
    {Interruption::kResult,          {E,    E,      E,     E,      E,     C,     E,     E,      C,   C,      E}},
    {Interruption::kNextDeal,        {E,    E,      E,     E,      E,     E,     E,     E,      L,   E,      E}},
    // clang-format on
};

const Row& RowOf(Interruption what) {
  for (const Row& row : kTable) {
    if (row.what == what) return row;
  }
  return kTable[0];
}

}  // namespace

Effect EffectOf(Interruption what, Piece piece) {
  return RowOf(what).effect[static_cast<size_t>(piece)];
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
    table_.dragDisabled = false;
    display_.HideWatchCards();
  }
  if (ends(Piece::kActionRow)) display_.HideAndDisablePlayButtons();
  if (ends(Piece::kTributeButton)) {
    display_.HideTributeButton();
    display_.HideTributeWaiting();
  }
  if (ends(Piece::kResults)) hand_.Num_4 = 0;

  switch (what) {
    case Interruption::kReloginAccepted:
    case Interruption::kLeave:  // the hand's course stays until the client reset
    case Interruption::kResult:
    case Interruption::kNextDeal:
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
      for (int seat = 0; seat < cards::kSeatCount; ++seat) {
        display_.ClearHandHistory(seat);
        hand_.sessionScore[static_cast<size_t>(seat)] = 0;
      }
      hand_.handNo = 0;  // no hand counted
      break;
  }
}

}  // namespace hand
