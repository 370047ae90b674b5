#pragma once
// What the table's card and button handlers ask of the hand's engine and of the sound, and the
// states they read and write. The engine (hand::Game) and the sound implement the calls.
#include "cards/state.h"
#include "session/states.h"
#include "session/state.h"

namespace table {

class HandActions {
 public:
  virtual ~HandActions() = default;
  // A press of an action button: whether it goes on. A play button (play, hint, pass) only in
  // the own turn; any button only with a hand on, and a press with no hand on ends the turn.
  virtual bool ActionButtonPressed(bool playButton) = 0;
  virtual void Play(const cards::RaisedCards& raised) = 0;  // the play button: the raised cards
  virtual void Pass() = 0;  // the pass button
  virtual void Hint() = 0;  // the hint button: the next hint raised, or a pass when none beats
  virtual void PlayerActed() = 0;  // any own action ends the run of turns that ran out
  // A right press on the own cards or the table: in the open own turn the raised cards as the
  // play, or a pass with none raised.
  virtual void RightPress(const cards::RaisedCards& raised) = 0;
  // The player raised or lowered cards: in the open own turn the play button shows whether the
  // raised ones play.
  virtual void RaisedCardsChanged(const cards::RaisedCards& raised) = 0;
  // The table raised or lowered cards itself (the straight-flush hint, a sort): the play button
  // keeps its picture.
  virtual void RaisedCardsSet(const cards::RaisedCards& raised) = 0;
  // The own turn is open: the play button follows the raised cards.
  virtual bool IsOpen() const = 0;
  // Automatic play chosen: a running own turn countdown ends at its next step.
  virtual void AutoPlayChosen() = 0;
  // The start button: the ready countdown ends and its clock goes.
  virtual void EndReadyCountdown() = 0;
  // The start button, after its own steps: the player readied for the next hand, as the ready
  // countdown's end readies them, the ready record following the after-hand figures.
  virtual void ReadyByStartButton() = 0;
  // The start button's armed restart, once the client reset has left the table: the seats' hands
  // emptied and the table laid out for a new hand.
  virtual void ClearTableLeft() = 0;
};

// The tribute button's check of the one raised card, run after a release while that button
// shows.
class TributeCheck {
 public:
  virtual ~TributeCheck() = default;
  virtual void isCanGPai(const cards::RaisedCards& raised) = 0;
};

// The interface sounds of the card row and the hint; the callers test the sound switch.
class CardSounds {
 public:
  virtual ~CardSounds() = default;
  virtual void RaiseClick() = 0;  // a card raised, once, at full volume
  virtual void LowerClick() = 0;  // a card lowered
};

struct CardHandlerServices {
  session::State& session;
  session::States states;
  HandActions& hand;
  CardSounds& sounds;
};

}  // namespace table
