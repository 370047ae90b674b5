#pragma once
// The hand's engine: the one owner of the hand's behaviour. It takes every input of the hand
// through one entry each (its records as typed values, the clock's tick, every move of the
// player, and the interruptions) and answers through one display (hand/display.h), one outbox
// (hand/outbox.h) and the sounds (hand/sound_calls.h).
//
// It is the one writer of the hand's course and of the own turn (hand::State says which fields,
// with the phases they follow), of the turn's, the tribute's and the hand-viewing countdowns,
// and of the table epoch that every wait of the hand asks: a record, a reset, a relogin, the
// hall's reconnect or leaving that changes the hand moves it, and a wait that finds it moved
// returns at once.
#include <cstdint>

#include "cards/state.h"
#include "dispatch/state.h"
#include "economy/state.h"
#include "hand/cards_on_table.h"
#include "hand/display.h"
#include "hand/hand_records.h"
#include "hand/interruptions.h"
#include "hand/outbox.h"
#include "hand/sound_calls.h"
#include "hand/state.h"
#include "hand/turn.h"
#include "hand/window_calls.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "session/states.h"
#include "session/state.h"
#include "social/state.h"
#include "table/hand_actions.h"
#include "table/state.h"

namespace hand {

struct GameServices {
  platform::Clock& clock;    // the waits and the countdowns' time of day
  platform::Socket& socket;  // the play action and the clock's expiry ask whether it stands
  session::State& session;   // online, the run of time-outs, the send ring
  session::States states;    // the other subsystems' states
  Display& display;
  SoundCalls& sounds;
  Bets& bets;  // readying the player applies the saved bet
};

class Game : public table::HandActions,
             public table::TributeCheck,
             public Waits {
 public:
  explicit Game(GameServices s);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The hand's records.
  void OnDeal(const DealRecord& r);
  // Whether a deal record will be taken (the own seat's, no hand dealt yet).
  bool TakesDeal(const DealRecord& r) const;
  void OnTributePhase(const TributePhase& r);
  void OnTributeCard(const TributeExchange& r);
  void OnPlayed(const PlayedRecord& r);
  void OnPartnerHand(const PartnerHand& r);
  // A result record; pluginFirst: the props plug-in shows its end-of-hand round first and holds
  // the record for the display (ShowSavedResults) after it.
  void OnHandResult(const session::Record& r, bool pluginFirst);
  void OnTableCountdown(const TableAnim& r);
  // A table start, or the coin shortage's end of the hand (the seats it names are the
  // dispatcher's; with the own seat among them, the session's end ends the hand).
  void OnSeatState(const SeatState& r);
  void OnPlayerReady(const PlayerReady& r);

  // What other records change of the hand.
  void NewLogin();  // the login reply: no hand started since
  void HandOff();  // a player left the table: the hand is off
  void StopNotice();  // the stop notice: the tribute button goes

  // An interruption of the hand: each piece of it ends, carries on or is brought in line by the
  // records that follow, as the table in game_interruptions.cpp says; then the hand's course as
  // the interruption leaves it. The dispatcher and the session's life call it; a result record,
  // the result shown and a deal interrupt the hand themselves.
  void Interrupt(Interruption what);

  // The session's life's calls: start-up, the countdowns of the main loop's tick, the new-hand
  // reset and the seats' clear, and the result held for the plug-in's round.
  void StartUp();
  // The countdowns of the main loop's tick: the tribute's, the turn's, the ready countdown and
  // the hand-viewing one.
  void CountdownsTick();
  void ResetTableForNewHand();
  void ClearSeatHands();
  // After the table was left, whose interruption ended every piece of the hand: the seats' hands
  // emptied and the table laid out for a new hand (the exit dialog's confirm, the game-over
  // dialog's OK, the start button's armed restart).
  void ClearTableLeft() override;
  // The table readied for the next hand, once: back to "no hand", the seats' hands emptied, and
  // session::CountdownState::readyDone set (the readying of the player, the player-info and
  // player-ready records).
  void ReadyTable();
  void ShowSavedResults();
  // Milliseconds until the countdowns' next step: the clock's reveal at once, a countdown that
  // runs online at its next second; platform::kNoDeadline when none has one.
  uint32_t MsUntilCountdownStep() const;
  // The ready countdown between hands: started by the hand's result and by a player leaving
  // that ends the time limit; ended by the start button.
  void StartReadyCountdown(int16_t secs);
  void EndReadyCountdown() override;
  void ReadyByStartButton() override;  // ReadyUp, after the start button's own steps

  // The player's moves (table::HandActions). The table tells the engine which own cards the
  // player raised; the engine's own choices (the hint, the time-out's card, the tribute
  // countdown's card) raise theirs and take the same entries.
  bool ActionButtonPressed(bool playButton) override;
  void Play(const cards::RaisedCards& raised) override;
  void Pass() override;
  void Hint() override;
  void PlayerActed() override;
  void RightPress(const cards::RaisedCards& raised) override;
  void RaisedCardsChanged(const cards::RaisedCards& raised) override;
  void RaisedCardsSet(const cards::RaisedCards& raised) override;
  void AutoPlayChosen() override;
  // The tribute button: gives the one raised card when the rule lets it go (also the right
  // press during the tribute and the tribute countdown's end).
  void TributeButtonPressed(const cards::RaisedCards& raised);
  // The tribute button's picture for the raised cards (table::TributeCheck).
  void isCanGPai(const cards::RaisedCards& raised) override;

  // Waits with events running; false when the hand changed meanwhile (Waits).
  bool DelayMs(int16_t ms) override;
  bool Until(const std::function<bool()>& done) override;
  bool WaitSeconds(float seconds);

  // What a click or a record that waited asks.
  HandPhase Phase() const { return turn_.Phase(); }
  bool MayAct() const { return turn_.MayAct(); }           // one play or pass left
  bool IsOpen() const override { return turn_.IsOpen(); }  // and not given up

 private:
  // The new-hand reset's part that the next deal's interruption leaves: the hand's own state of a
  // new hand, the table laid out anew.
  void LayOutNewHand();
  // The seats' hands emptied and their pictures gone.
  void EmptySeatHands();

  // The play action: the raised own cards as a play, or a pass on a right press with nothing
  // raised. Also the turn clock's expiry on a lead.
  void PlaySelectedCards(const cards::RaisedCards& raised, bool rightPress);
  // The play button shows whether the raised cards could be played now.
  void UpdatePlayButton();

  void EndOwnTurn(TurnEnd reason);  // the clock hidden as well
  // The interruptions' applier (game_interruptions.cpp): each piece's end.
  void EndPiece(Piece piece);
  void EndMoves();
  void EndResult();
  void EndLoginCounts();
  void Epoch() { ++hand_.tableEpoch; }
  void GatherAndShow(const session::Record& r);

  // The records' parts (game_records.cpp, game_play.cpp, game_tribute.cpp).
  void ShowCardCounts(bool cardBacks);
  void ShowLevels();
  void OpenOwnTurn(bool newTrick);
  void ShowTurnClock(int seat, bool moveArrow);
  bool OwnTurnArrives(const PlayedRecord& r);
  void AutoPass();
  void UpdateCount(int seat);
  void UpdateBadges(const PlayedRecord& r, int acting);
  void SetBadge(int seat, int picture, const char* kind, int number);
  void ClearBadge(int seat);
  void ShowResist(int seat, bool bothJokers);
  void StartTributeCountdown();
  void ReceiveTributeCard(int seat);
  void ServerGaveOwnCard(cards::CardCode card);
  void OwnTributeGivenMeanwhile();
  void ExchangeMissed();
  // The tribute phase, the own turn in it and its countdown stopped (StopTributeTurn); with its
  // button and banner hidden (CloseTributeTurn); with the clock hidden too (EndTributeTurn).
  void EndTributeTurn();
  void CloseTributeTurn();
  void StopTributeTurn();
  void GiveOwnCard(int slot, bool send);
  int GivableSlot(const cards::RaisedCards& raised);
  void EnableOwnCards(bool enabled);
  // The own cards raised and put down on the table, kept in raised_.
  void RaiseOwn(int element);
  void LowerOwn(int element, bool show);
  void LowerOwnHand();
  void SendPass();

  // The countdowns (game_countdowns.cpp).
  enum class Second { kNotDue, kCounted, kRanOut };
  bool SecondDue(bool on, double& stamp);  // online, on, and a second since the stamp
  Second CountSecond(bool on, int16_t& secs, double& stamp);
  void TributeStep();
  void ClockReveal();
  void TurnStep();
  void ReadyStep();
  // The player readied for the next hand, at the ready countdown's end or by the start button:
  // the table reset for it once, the saved bet placed, the ready record sent (the start
  // button's follows the after-hand figures, which it runs to their end), and the seat-shuffle
  // screen raised when a table start announced it and its page loaded.
  enum class ReadyBy { kCountdown, kStartButton };
  void ReadyUp(ReadyBy by);
  void WatchCardsStep();
  void EndWatchCards();
  void StopReadyCountdown();
  void ClockGoesWith(bool turnAndTribute, bool ready);
  void PayOrReturnTribute(bool pay);
  void TurnRanOut();
  void LowerOwnRow();

  GameServices s_;
  State& hand_;
  cards::State& cards_;
  const table::State& table_;
  table::StateSteps tableSteps_;
  dispatch::State& dispatch_;
  session::CountdownState& cd_;  // the run of time-outs, the table readied
  Display& display_;
  Outbox outbox_;
  Turn turn_;
  CardsOnTable cardsOnTable_;  // the deal's cards and the plays
  cards::RaisedCards raised_;  // the own cards raised now, as the table and the engine raised them
};

}  // namespace hand
