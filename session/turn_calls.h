#pragma once
// The own turn and the hand as the session and the table reach their owner (hand::Turn). Only
// the owner writes hand.myTurn, hand.ownTurn, cd.turnCountdownOn, cd.ownCountdown, hand.InGame
// and hand.handDealt.

namespace session {

// Why the own turn ends.
enum class TurnEnd {
  kPlayed,         // the play action: clock off, turn closed; the queued play clears myTurn
  kPassed,         // the pass action or the automatic pass: as kPlayed
  kTimedOut,       // the turn clock ran out: clock off, myTurn cleared
  kServerPlayed,   // the own seat's play record (the server's play when its clock ran out first)
  kSeatPlayed,     // another seat's play record or a new deal: the turn closed
  kNoHand,         // a click with no hand on: myTurn cleared
  kNoHandTimeOut,  // the own clock ran out with no hand on: myTurn and the own clock cleared
  kReset,          // start-up: clock off, myTurn cleared
};

class TurnCalls {
 public:
  virtual ~TurnCalls() = default;
  // The own seat is next: its clock runs and the turn is open.
  virtual void Open() = 0;
  // Another seat is next: its clock runs; the own turn stays as it is.
  virtual void Watch() = 0;
  virtual void End(TurnEnd reason) = 0;
  virtual void PlayQueued() = 0;  // one play or pass a turn: myTurn cleared
  virtual void StopClock() = 0;   // the turn clock off, whoever's it was
  // A click or a record that waited: whether the own turn is still open.
  virtual bool MayAct() const = 0;  // myTurn
  virtual bool IsOpen() const = 0;  // ownTurn and myTurn

  // The hand: dealt (a second deal is ignored), on (plays may go out), off (the result, leaving,
  // a forced exit, the reset), the deal forgotten (the new-hand reset, the result's end).
  virtual void DealAccepted() = 0;  // handDealt set
  virtual void HandOn() = 0;        // InGame set
  virtual void HandOff() = 0;       // InGame cleared
  virtual void DealCleared() = 0;   // handDealt cleared
};

}  // namespace session
