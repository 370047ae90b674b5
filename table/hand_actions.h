#pragma once
// What the table's card and button handlers ask of the hand flow and of the sound, and the
// states they read and write. The hand flow and the sound implement the calls.
#include "session/neighbours.h"
#include "session/state.h"

namespace table {

class HandActions {
 public:
  virtual ~HandActions() = default;
  // The play action; rightClick: a right press asked for it (nothing raised then passes).
  virtual void PlaySelectedCards(bool rightClick) = 0;
  // The play button shows whether the raised cards could be played now.
  virtual void UpdatePlayButton() = 0;
  // The own pass (command 7) to the send queue.
  virtual void SendPass() = 0;
  // The own turn given up: the turn clock hidden, the turn ended with the reason.
  virtual void EndOwnTurn(session::TurnEnd reason) = 0;
  // The start button and the way back to the hall: the table back to "no hand", the seats'
  // hands emptied.
  virtual void ResetTableForNewHand() = 0;
  virtual void ClearSeatHands() = 0;
  virtual void ClearSeatHands2() = 0;
};

// The tribute button's check of the one raised card, run after a release while that button
// shows.
class TributeCheck {
 public:
  virtual ~TributeCheck() = default;
  virtual void isCanGPai() = 0;
};

// The interface sounds of the card row and the hint; the callers test the sound switch.
class CardSounds {
 public:
  virtual ~CardSounds() = default;
  virtual void RaiseClick() = 0;  // a card raised, once, at full volume
  virtual void LowerClick() = 0;  // a card lowered
  virtual void HintClick() = 0;   // the hint button
};

struct CardHandlerServices {
  session::State& session;
  session::States states;
  HandActions& hand;
  CardSounds& sounds;
};

}  // namespace table
