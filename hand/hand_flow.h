#pragma once
// The hand on the table window: the one display of the hand's engine (hand/display.h). Its
// verbs go to the table's display classes; the drawings of the hand are here: the new-hand
// reset's work, the dealt hand with its animation, the display of every seat's play with the own
// played cards' slide, the tribute's slide, and the end-of-hand result (result_display.h).
//
// It sits in hand/, above table/ in the link order, because those drawings are the hand flow's:
// table/ shows through verbs and does not include the hand.
//
// Animations wait through the engine's Waits, on the client's clock: a wait ends when the hand
// changes meanwhile (a reset, leaving, the hall's reconnect), and the animation then stops where
// it is and returns false, so nothing of an old hand is drawn over the new one.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "cards/card_code.h"
#include "hand/display.h"
#include "hand/state.h"
#include "hand/window_calls.h"
#include "platform/clock.h"
#include "session/states.h"
#include "session/state.h"
#include "table/auto_play_overlay.h"
#include "table/card_selection.h"
#include "table/exit_dialogs.h"
#include "table/main_form.h"
#include "table/session_life.h"
#include "table/web_panels.h"

namespace hand {

class ResultDisplay;
class ScoreWindows;

struct HandServices {
  platform::Clock& clock;
  session::State& session;
  session::States states;
  table::MainForm& form;
  table::AutoPlayOverlay& frmTuoGuan;
  table::WebPanels& panels;           // the seat-shuffle screen
  ChatWindows& chatWindows;
  PropWindows& economy;
  ScoreWindows& scoreWindows;  // the score board and the hand history
};

class HandFlow : public Display {
 public:
  explicit HandFlow(HandServices s);
  ~HandFlow() override;
  HandFlow(const HandFlow&) = delete;
  HandFlow& operator=(const HandFlow&) = delete;

  // The hall window and the exit dialog, which the session flow built on this display owns.
  void BindWindows(table::SessionLife& session, table::ExitDialogs& dialogs);
  // The own cards' handlers, built on the engine that is built on this display: the drag they
  // hold is put back and cleared here.
  void BindCards(table::CardSelection& cards) { cardSelection_ = &cards; }

  // The turn clock and the action row.
  void ShowTurnClock(int seat, int16_t secs, bool moveArrow) override;
  void StepTurnClock(int16_t secs) override;
  void RevealTurnClock() override;
  void HideTurnClock() override;
  void ShowPlayButtons(bool withPass) override;
  void HidePlayButtons() override;
  void HideAndDisablePlayButtons() override;
  void ResetPlayButtons() override;
  void ShiftPlayButtonsAfterLead() override;
  void SetPlayPicture(bool usable) override;
  void ShowOrderButtons() override;
  void ShowFlushButton() override;

  // The own hand.
  void RaiseOwnCard(int element) override;
  void LowerOwnCard(int element, bool show) override;
  void LowerOwnHand() override;
  void EnableOwnCard(int element, bool enabled) override;
  void HideOwnCard(int element) override;
  void SortOwnHand(int order) override;
  void RelayOwnRow() override;
  void ShowReceivedCard(int element, int pictureIndex) override;
  void PutBackDraggedCards() override;

  // The plays (play_display.cpp, played_flash.cpp).
  bool ShowBigPlay(int playType, int seat, Waits& waits) override;
  bool ShowOwnPlay(std::span<const cards::CardSlot> played, Waits& waits) override;
  void ShowOtherSeatPlay(int seat, int count, std::span<const cards::CardSlot> shown,
                         bool relayPartnerRow) override;
  void MoveToPreviousTrick(int seat) override;
  void HidePreviousTrick(int seat) override;
  void HideCurrentTrick(int seat) override;
  void StartFewCardsWarning(int seat) override;
  void SeatWentOut(int seat) override;
  void HideBigPlay() override;
  // The own cards just played slide onto the table; false when the hand changed meanwhile.
  bool PlayedCardsFlash(int16_t count, Waits& waits);

  // The deal (deal.cpp) and what it shows.
  void ShowDealPile() override;
  bool FlyDealtCard(int flight, Waits& waits) override;
  void FlashSeatMarkers(bool last) override;
  void LayOutDealtHand() override;
  void ShowLevels(const std::array<std::optional<std::string>, 3>& captions,
                  bool oursThisHand) override;
  void HideHandLevel() override;
  void ShowCardCount(int seat, int count, bool cardBack) override;
  void HideCardCount(int seat) override;
  void HideCardCounts() override;
  void ShowWatchCards(int seconds) override;
  void SetWatchCardsSeconds(int seconds) override;
  void HideWatchCards() override;
  void ShowBankButton() override;
  void ShowStartPicture(bool start) override;

  // The seats.
  void ShowReadyMark(int seat) override;
  void HideReadyMark(int seat) override;
  void ShowSpeakingMark(int seat) override;
  void MoveSpeakingMark(int seat, double left, double top) override;
  void HideFewCardsWarning(int seat) override;
  void SetFinishingMark(int seat, int picture, int count) override;
  void ClearFinishingMark(int seat) override;
  void HideFifthBadge() override;
  void ShowPartnerRow() override;

  // The tribute (tribute_flash.cpp for the slide).
  void ShowTributeButton(bool pay) override;
  void SetTributeButtonPicture(bool pay, bool usable) override;
  void HideTributeButton() override;
  void ShowTributeWaiting(int picture) override;
  void HideTributeWaiting() override;
  void ShowTributeCard(int slot, int picture) override;
  void HideTributeCards() override;
  bool SlideTributeCards(int players, int withSeat0, int seatA, int seatB, Waits& waits) override;

  // The table's start.
  void StartTableCountdown() override;
  void StopTableCountdown() override;
  void PlaceShuffleScreen() override;
  void RaiseShuffleScreen() override;
  void TakeDownShuffleScreen() override;
  void ShowWealthCaption() override;
  void ShowWealth(bool shown) override;

  // The new-hand reset and the seats' clear (new_hand.cpp), the result (result_display.cpp).
  void ResetTableForNewHand() override;
  void ClearSeatHands() override;
  void ShowResult(const std::array<session::Record, 4>& records) override;
  void ClearScoreLists() override;
  void ClearHandHistory(int seat) override;

  // The windows around the table.
  void HideAutoPlayOverlay() override;
  bool BringTableBack() override;
  bool RestoreTableAtHandEnd() override;
  void CloseExitDialog() override;
  void EnableMainWindow() override;
  void BossKey() override;

  // A seat's cards of this trick move to its previous trick (also the result's table clear).
  // Hides the pictures a seat's entries of the table name; counts and entries stay.
  void HideSeatCards(int seat, const SeatCardTable& table);

 private:
  // The moving-card timer's tick: the flying card one step on in each direction set.
  void MoveCardTick();
  void EnableOwnCards(bool enabled);
  void RelayOwnHand();
  bool MoveTributePair(int a, int b, Waits& waits);              // relative seats, a < b
  platform::ControlArray<platform::Image>& SeatCards(int seat);  // seats 0..3

  HandServices s_;
  std::unique_ptr<ResultDisplay> results_;
  table::SessionLife* session_ = nullptr;
  table::ExitDialogs* dialogs_ = nullptr;
  table::CardSelection* cardSelection_ = nullptr;
  State& hand_;
  cards::State& cards_;
  const table::State& table_;
  table::StateSteps tableSteps_;
  table::MainForm& form_;
};

}  // namespace hand
