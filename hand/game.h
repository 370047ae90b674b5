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
#include <span>

#include "cards/state.h"
#include "dispatch/state.h"
#include "economy/state.h"
#include "hand/display.h"
#include "hand/hand_records.h"
#include "hand/outbox.h"
#include "hand/sound_calls.h"
#include "hand/state.h"
#include "hand/turn.h"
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
  session::State& session;   // online, the shared countdown seconds, the send ring
  session::States states;    // the other subsystems' states
  Display& display;
  SoundCalls& sounds;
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
  // dispatcher's).
  void OnSeatState(const SeatState& r);
  void OnPlayerReady(const PlayerReady& r);

  // What other records change of the hand.
  void NewLogin();  // the login reply: no hand started since
  // An accepted relogin: the own turn the server may have played meanwhile is closed; a record
  // that opens it again opens it.
  void Relogin();
  void HandOff(HandEnd reason);

  // The session's life's calls: start-up, the loop stopped, the client reset, the
  // link lost for good, the hall's reconnect, the countdowns of the main loop's tick, the new-hand
  // reset and the seats' clear, and the result held for the plug-in's round.
  void StartUp();
  void LoopStopped();
  void ClientReset();
  void LinkLost();
  void HallReconnect();
  void CountdownsTick();
  void WatchCardsTick();
  void ResetTableForNewHand();
  void ClearSeatHands();
  void ShowSavedResults();
  bool CountdownsRun() const;

  // The player's moves (table::HandActions).
  bool ActionButtonPressed(bool playButton) override;
  void Play() override;
  void Pass() override;
  void Hint() override;
  void PlayerActed() override;
  void RightPress() override;
  void RaisedCardsChanged() override;
  void AutoPlayChosen() override;
  // The tribute button: gives the one raised card when the rule lets it go (also the right
  // press during the tribute and the tribute countdown's end).
  void TributeButtonPressed();
  // The tribute button's picture for the raised cards (table::TributeCheck).
  void isCanGPai() override;

  // Waits with events running; false when the hand changed meanwhile (Waits).
  bool DelayMs(int16_t ms) override;
  bool Until(const std::function<bool()>& done) override;
  bool WaitSeconds(float seconds);

  // What a click or a record that waited asks.
  HandPhase Phase() const { return turn_.Phase(); }
  bool MayAct() const { return turn_.MayAct(); }           // one play or pass left
  bool IsOpen() const override { return turn_.IsOpen(); }  // and not given up

  // The play action: the raised own cards as a play, or a pass on a right press with nothing
  // raised. Also the turn clock's expiry on a lead.
  void PlaySelectedCards(bool rightPress);
  // The play button shows whether the raised cards could be played now.
  void UpdatePlayButton();
  // A play of any seat on the table: its voice, animation, the play to beat, its cards.
  void DaPai(const ShownPlay& play);
  // The dealt hand: the deal's animation, then the cards in the own row. A count other than 27
  // takes nothing.
  void ReceiveDealtCards(int count, std::span<const cards::CardCode> dealt);

 private:
  void EndOwnTurn(TurnEnd reason);  // the clock hidden as well
  void Epoch() { ++hand_.tableEpoch; }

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
  void WarnFewCards(int seat);
  void ShowResist(int seat, bool bothJokers);
  void StartTributeCountdown();
  void ReceiveTributeCard(int seat);
  void ServerGaveOwnCard(cards::CardCode card);
  void GiveOwnCard(int slot, bool send);
  int GivableSlot();
  void EnableOwnCards(bool enabled);
  void SendPass();

  // The countdowns (game_countdowns.cpp).
  enum class Second { kNotDue, kCounted, kRanOut };
  Second CountSecond(bool on, double& stamp);
  void TributeStep();
  void ClockReveal();
  void TurnStep();
  void WatchCardsStep();
  void PayOrReturnTribute(bool pay);
  void TurnRanOut();
  void LowerOwnRow();

  GameServices s_;
  State& hand_;
  cards::State& cards_;
  table::State& table_;
  dispatch::State& dispatch_;
  session::CountdownState& cd_;
  Display& display_;
  Outbox outbox_;
  Turn turn_;
};

}  // namespace hand
