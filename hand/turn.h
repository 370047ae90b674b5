#pragma once
// The own turn's and the hand's course as flags, the engine's part that writes them: the only
// writer of hand.myTurn, hand.ownTurn, the turn clock's flags (hand.turnCountdownOn,
// hand.ownCountdown), hand.InGame, hand.handDealt, dispatch.HandStarted and
// economy.inHandForShop. It keeps the hand's phase besides. hand::Game holds the one Turn and
// takes every input that moves it.
#include <cstdint>

#include "hand/state.h"

namespace hand {

// The hand's course (see State).
enum class HandPhase { kNone, kDealt, kTribute, kPlaying, kResult };

// Why the own turn ends.
enum class TurnEnd {
  kPlayed,         // the play action: clock off, turn given up; the queued play clears myTurn
  kPassed,         // the pass action or the automatic pass: as kPlayed
  kTimedOut,       // the turn clock ran out: clock off, myTurn cleared
  // Any play record: the own seat's (the server's play when its clock ran out first) or another
  // seat's, which shows the own turn over whatever came before it. The record that names the
  // own seat next opens a new turn after this.
  kPlayRecord,
  kNoHand,         // a click with no hand on: myTurn cleared
  kNoHandTimeOut,  // the own clock ran out with no hand on: myTurn and the own clock cleared
  kReset,          // start-up: clock off, myTurn cleared
  kClosed,         // an interruption: the own turn and the turn clock end, whoever's it was
};

class Turn {
 public:
  // handStarted is dispatch.HandStarted, inHandForShop economy.inHandForShop.
  Turn(State& hand, int16_t& handStarted, bool& inHandForShop)
      : hand_(hand), handStarted_(handStarted), inHandForShop_(inHandForShop) {}

  // The own seat is next: its clock runs and the turn is open.
  void Open();
  // Another seat is next: its clock runs; the own turn stays as it is.
  void Watch();
  void End(TurnEnd reason);
  void PlayQueued();  // one play or pass a turn: myTurn cleared
  // A click or a record that waited: whether the own turn is still open.
  bool MayAct() const { return hand_.myTurn; }
  bool IsOpen() const { return hand_.ownTurn && hand_.myTurn; }

  // The hand's course, in the order the records bring it.
  void DealArrived();            // any deal record: purchases wait for the result
  void DealAccepted();           // handDealt set (a second deal is ignored), HandStarted 1
  void HandOn();                 // InGame set: plays may go out
  void TributeOn();              // the tribute phase record
  void HandResult();   // each result record: purchases no longer wait
  // InGame cleared, the phase none: the result shown, the seats' hands emptied, a player left,
  // a coin shortage, a deal come in while leaving, an interruption.
  void HandOff();
  // handDealt cleared: the new-hand reset, an interruption (the result shown, the next deal,
  // leaving, the hall's 22).
  void DealCleared();
  // Purchases no longer wait for the hand's end: a coin shortage, the table's start once the time
  // limit ran, the client reset.
  void ShopWaitsNoMore();
  void NewLogin();   // start-up, the login reply: HandStarted 0
  void ResetHand();  // start-up: no phase, purchases no longer wait

  HandPhase Phase() const { return phase_; }
  bool Live() const;  // dealt, tribute or playing

 private:

  State& hand_;
  int16_t& handStarted_;
  bool& inHandForShop_;
  HandPhase phase_ = HandPhase::kNone;
};

}  // namespace hand
