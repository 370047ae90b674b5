/*
 * Keeps the turn flags and the hand's phase in step as records, clicks and timeouts arrive. Open
 * needs both ownTurn and myTurn, and each way of ending a turn clears only its own share of the
 * flags. Phase changes are guarded, so a late call cannot pull the hand back into a phase it has
 * left.
 */
#include "hand/turn.h"

namespace hand {

void Turn::Open() {
  hand_.ownCountdown = true;
  hand_.turnCountdownOn = true;
  hand_.ownTurn = true;
  hand_.myTurn = true;
  // The first turn after a tribute ends that phase; other phases stay as they are.
  if (phase_ == HandPhase::kTribute) phase_ = HandPhase::kPlaying;
}

void Turn::Watch() {
  hand_.ownCountdown = false;
  hand_.turnCountdownOn = true;
  if (phase_ == HandPhase::kTribute) phase_ = HandPhase::kPlaying;
}

void Turn::End(TurnEnd reason) {
  switch (reason) {
    case TurnEnd::kPlayed:
    case TurnEnd::kPassed:
      // myTurn stays set here, so MayAct still holds until PlayQueued, though IsOpen is already
      // false.
      hand_.turnCountdownOn = false;
      hand_.ownTurn = false;
      break;
    case TurnEnd::kTimedOut:
    case TurnEnd::kReset:
      hand_.turnCountdownOn = false;
      hand_.myTurn = false;
      break;
    case TurnEnd::kPlayRecord:
      hand_.ownTurn = false;
      hand_.myTurn = false;
      break;
    case TurnEnd::kClosed:
      hand_.ownTurn = false;
      hand_.myTurn = false;
      hand_.turnCountdownOn = false;
      break;
    case TurnEnd::kNoHand:
      hand_.myTurn = false;
      break;
    case TurnEnd::kNoHandTimeOut:
      hand_.myTurn = false;
      hand_.ownCountdown = false;
      break;
  }
}

void Turn::PlayQueued() { hand_.myTurn = false; }

bool Turn::Live() const {
  return phase_ == HandPhase::kDealt || phase_ == HandPhase::kTribute ||
         phase_ == HandPhase::kPlaying;
}

void Turn::DealArrived() { inHandForShop_ = true; }

void Turn::DealAccepted() {
  hand_.handDealt = true;
  handStarted_ = 1;
  phase_ = HandPhase::kDealt;
}

void Turn::HandOn() {
  hand_.InGame = true;
  // During a tribute the phase is kept; Open or Watch moves it on.
  if (phase_ != HandPhase::kTribute) phase_ = HandPhase::kPlaying;
}

void Turn::TributeOn() {
  if (phase_ == HandPhase::kDealt || phase_ == HandPhase::kPlaying) phase_ = HandPhase::kTribute;
}

void Turn::HandResult() {
  inHandForShop_ = false;
  // After HandOff the phase is kNone, and a further result leaves it so.
  if (Live()) phase_ = HandPhase::kResult;
}

void Turn::HandOff() {
  hand_.InGame = false;
  phase_ = HandPhase::kNone;
}

void Turn::DealCleared() {
  hand_.handDealt = false;
  phase_ = HandPhase::kNone;
}

void Turn::ShopWaitsNoMore() { inHandForShop_ = false; }

void Turn::NewLogin() { handStarted_ = 0; }

void Turn::ResetHand() {
  ShopWaitsNoMore();
  phase_ = HandPhase::kNone;
}

}  // namespace hand
