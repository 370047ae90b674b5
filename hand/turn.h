#pragma once
// The one owner of the own turn, its clock and the hand's course: the only writer of hand.myTurn,
// hand.ownTurn, cd.turnCountdownOn, cd.ownCountdown, hand.InGame, hand.handDealt,
// dispatch.HandStarted and economy.inHandForShop. It keeps the hand's phase besides.
#include <cstdint>

#include "hand/state.h"
#include "session/state.h"
#include "session/turn_calls.h"

namespace hand {

// The hand's course (see State).
enum class HandPhase { kNone, kDealt, kTribute, kPlaying, kResult };

class Turn : public session::TurnCalls {
 public:
  // handStarted is dispatch.HandStarted, inHandForShop economy.inHandForShop.
  Turn(State& hand, session::CountdownState& cd, int16_t& handStarted, bool& inHandForShop)
      : hand_(hand), cd_(cd), handStarted_(handStarted), inHandForShop_(inHandForShop) {}

  void Open() override;
  void Watch() override;
  void End(session::TurnEnd reason) override;
  void PlayQueued() override;
  void StopClock() override;
  bool MayAct() const override { return hand_.myTurn; }
  bool IsOpen() const override { return hand_.ownTurn && hand_.myTurn; }

  void DealArrived() override;
  void DealAccepted() override;
  void HandOn() override;
  void TributeOn() override;
  void HandResult() override;
  void HandOff(session::HandEnd reason) override;
  void DealCleared() override;
  void TimeLimitEnded() override;
  void NewLogin() override;
  void ResetHand() override;

  HandPhase Phase() const { return phase_; }

 private:
  bool Live() const;  // dealt, tribute or playing

  State& hand_;
  session::CountdownState& cd_;
  int16_t& handStarted_;
  bool& inHandForShop_;
  HandPhase phase_ = HandPhase::kNone;
};

}  // namespace hand
