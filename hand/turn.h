#pragma once
// The one owner of the own turn, its clock and the hand's course: the only writer of hand.myTurn,
// hand.ownTurn, cd.turnCountdownOn, cd.ownCountdown, hand.InGame and hand.handDealt.
#include "hand/state.h"
#include "session/state.h"
#include "session/turn_calls.h"

namespace hand {

class Turn : public session::TurnCalls {
 public:
  Turn(State& hand, session::CountdownState& cd) : hand_(hand), cd_(cd) {}

  void Open() override;
  void Watch() override;
  void End(session::TurnEnd reason) override;
  void PlayQueued() override;
  void StopClock() override;
  bool MayAct() const override { return hand_.myTurn; }
  bool IsOpen() const override { return hand_.ownTurn && hand_.myTurn; }

  void DealAccepted() override { hand_.handDealt = true; }
  void HandOn() override { hand_.InGame = true; }
  void HandOff() override { hand_.InGame = false; }
  void DealCleared() override { hand_.handDealt = false; }

 private:
  State& hand_;
  session::CountdownState& cd_;
};

}  // namespace hand
