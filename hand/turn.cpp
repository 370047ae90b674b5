#include "hand/turn.h"

namespace hand {

using session::TurnEnd;

void Turn::Open() {
  cd_.ownCountdown = true;
  cd_.turnCountdownOn = true;
  hand_.ownTurn = true;
  hand_.myTurn = true;
}

void Turn::Watch() {
  cd_.ownCountdown = false;
  cd_.turnCountdownOn = true;
}

void Turn::End(TurnEnd reason) {
  switch (reason) {
    case TurnEnd::kPlayed:
    case TurnEnd::kPassed:
      cd_.turnCountdownOn = false;
      hand_.ownTurn = false;
      break;
    case TurnEnd::kTimedOut:
    case TurnEnd::kReset:
      cd_.turnCountdownOn = false;
      hand_.myTurn = false;
      break;
    case TurnEnd::kServerPlayed:
      hand_.ownTurn = false;
      hand_.myTurn = false;
      break;
    case TurnEnd::kSeatPlayed:
      hand_.ownTurn = false;
      break;
    case TurnEnd::kNoHand:
      hand_.myTurn = false;
      break;
    case TurnEnd::kNoHandTimeOut:
      hand_.myTurn = false;
      cd_.ownCountdown = false;
      break;
  }
}

void Turn::PlayQueued() { hand_.myTurn = false; }

void Turn::StopClock() { cd_.turnCountdownOn = false; }

}  // namespace hand
