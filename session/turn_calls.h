#pragma once
// The own turn and the hand as the session and the table reach their owner (hand::Turn). Only
// the owner writes hand.myTurn, hand.ownTurn, cd.turnCountdownOn, cd.ownCountdown, hand.InGame,
// hand.handDealt, dispatch.HandStarted and economy.inHandForShop.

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

// Why the hand goes off: InGame cleared, the hand's phase none.
enum class HandEnd {
  kResultEnd,       // the result shown: the next hand waits for the continue button
  kSeatsCleared,    // the seats' hands emptied
  kLeaving,         // a deal that came in while leaving the table, or the client reset
  kPlayerLeft,      // a player left the table
  kSessionEnd,      // the session at the table ends
  kLinkLost,        // reconnecting gave up
  kCoinsShort,      // a coin shortage; besides, purchases no longer wait for the result
  kSeatOutOfCoins,  // each seat a coin shortage names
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

  // The hand's course, in the order the records bring it.
  virtual void DealArrived() = 0;   // any deal record: purchases wait for the result
  virtual void DealAccepted() = 0;  // handDealt set (a second deal is ignored), HandStarted 1
  virtual void HandOn() = 0;        // InGame set: plays may go out
  virtual void TributeOn() = 0;     // the tribute phase record
  virtual void HandResult() = 0;    // each result record: purchases no longer wait
  virtual void HandOff(HandEnd reason) = 0;  // InGame cleared
  virtual void DealCleared() = 0;  // handDealt cleared: the new-hand reset, the result's end
  // The table's start once the time limit ran: purchases no longer wait.
  virtual void TimeLimitEnded() = 0;
  virtual void NewLogin() = 0;   // start-up, the login reply: HandStarted 0
  virtual void ResetHand() = 0;  // start-up, the client reset: purchases no longer wait
};

}  // namespace session
