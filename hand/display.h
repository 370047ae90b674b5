#pragma once
// What the hand's engine (hand::Game) tells the table, as verbs: the one way the engine reaches
// the screen. The display is written to, never asked: the engine decides from its own data. Verbs that animate wait on the client's clock through the engine's Waits and
// return false when the hand changed under them (a reset, a relogin, a reconnect, leaving); their
// caller then returns at once.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "cards/card_code.h"
#include "cards/state.h"
#include "session/record.h"
#include "table/geometry.h"

namespace hand {

// The waits of an animation, answered by the engine: false once the hand the wait started in is
// gone (the table epoch moved).
class Waits {
 public:
  virtual ~Waits() = default;
  virtual bool DelayMs(int16_t ms) = 0;
  // Until `done`, with events running.
  virtual bool Until(const std::function<bool()>& done) = 0;
};

// One play of a seat as its record (command 6) carries it.
struct ShownPlay {
  uint8_t seatBit = 0;                     // the seat that played
  uint8_t status = 0;                      // 1 or 10: the play closes the trick
  int count = 0;                           // the cards the record counts; a play holds 1 to 10
  int type = 0;                            // the play's type
  std::span<const cards::CardCode> cards;  // the cards in the order they were played
};

class Display {
 public:
  virtual ~Display() = default;

  // The turn clock: face and number showing secs with the arrow at relative seat 0..3 (moved
  // when moveArrow), or with no arrow at kNoSeat (the tribute countdown).
  static constexpr int kNoSeat = -1;
  virtual void ShowTurnClock(int seat, int16_t secs, bool moveArrow) = 0;
  virtual void StepTurnClock(int16_t secs) = 0;
  virtual void RevealTurnClock() = 0;
  virtual void HideTurnClock() = 0;

  // The action row: play and hint (with pass when withPass) for the own turn.
  virtual void ShowPlayButtons(bool withPass) = 0;
  virtual void HidePlayButtons() = 0;
  virtual void HideAndDisablePlayButtons() = 0;
  // Play, hint and pass hidden, disabled and back on their first pictures.
  virtual void ResetPlayButtons() = 0;
  // After a lead: play and hint move left for the next turn's pair without a pass.
  virtual void ShiftPlayButtonsAfterLead() = 0;
  virtual void SetPlayPicture(bool usable) = 0;
  virtual void ShowOrderButtons() = 0;  // previous trick, sort orders, restore order
  virtual void ShowFlushButton() = 0;

  // The own hand's card pictures (elements of cardImage0).
  virtual void RaiseOwnCard(int element) = 0;
  // Put down at the row's top; shown as well when show.
  virtual void LowerOwnCard(int element, bool show) = 0;
  virtual void LowerOwnHand() = 0;  // every card of the hand put down
  virtual void EnableOwnCard(int element, bool enabled) = 0;
  virtual void HideOwnCard(int element) = 0;
  virtual void SortOwnHand(int order) = 0;  // sorted and laid out in the order
  // The own row laid out again after a card left it: each card hidden, placed, shown.
  virtual void RelayOwnRow() = 0;
  // The card received in the tribute at element, with its picture, in the row.
  virtual void ShowReceivedCard(int element, int pictureIndex) = 0;
  // A drag of raised cards in progress ends: the dragged cards back in the row.
  virtual void PutBackDraggedCards() = 0;

  // The plays on the table.
  // The animation of a big play at relative seat 0..3, after a short pause; false when the
  // hand changed in the pause.
  virtual bool ShowBigPlay(int playType, int seat, Waits& waits) = 0;
  // The own cards just played, already out of the own row, onto the table with their slide, then
  // the row laid out again; false when the hand changed during the slide.
  virtual bool ShowOwnPlay(std::span<const cards::CardSlot> played, Waits& waits) = 0;
  // Another seat's play of `count` cards at its place, each shown card in its picture element;
  // the partner's face-up row laid out again with what it still holds when relayPartnerRow.
  virtual void ShowOtherSeatPlay(int seat, int count, std::span<const cards::CardSlot> shown,
                                 bool relayPartnerRow) = 0;
  // A seat's cards of this trick move to its previous trick: both sets hidden.
  virtual void MoveToPreviousTrick(int seat) = 0;
  // The seat's cards of the previous trick hidden.
  virtual void HidePreviousTrick(int seat) = 0;
  // A seat's cards of this trick off the table.
  virtual void HideCurrentTrick(int seat) = 0;
  virtual void StartFewCardsWarning(int seat) = 0;
  // A seat out of cards: its marker, count and warning go.
  virtual void SeatWentOut(int seat) = 0;
  virtual void HideBigPlay() = 0;  // hidden and emptied

  // The deal.
  virtual void ShowDealPile() = 0;
  // One flight of the dealt card, 0..3; false when the hand changed on the way.
  virtual bool FlyDealtCard(int flight, Waits& waits) = 0;
  virtual void FlashSeatMarkers(bool last) = 0;
  // The dealt own row on the table, each card in its picture element, laid out in the row's order.
  virtual void LayOutDealtHand() = 0;
  virtual void ShowLevels(const std::array<std::optional<std::string>, 3>& captions,
                          bool oursThisHand) = 0;
  virtual void HideHandLevel() = 0;
  // The card counts of seat 1..3, with or without the card back.
  virtual void ShowCardCount(int seat, int count, bool cardBack) = 0;
  virtual void HideCardCount(int seat) = 0;
  virtual void HideCardCounts() = 0;
  virtual void ShowWatchCards(int seconds) = 0;
  virtual void SetWatchCardsSeconds(int seconds) = 0;
  virtual void HideWatchCards() = 0;
  virtual void ShowBankButton() = 0;
  virtual void ShowStartPicture(bool start) = 0;  // the start or the continue picture

  // The seats.
  virtual void ShowReadyMark(int seat) = 0;
  virtual void HideReadyMark(int seat) = 0;
  virtual void ShowSpeakingMark(int seat) = 0;
  virtual void MoveSpeakingMark(int seat, double left, double top) = 0;
  virtual void HideFewCardsWarning(int seat) = 0;
  virtual void SetFinishingMark(int seat, int picture, int count) = 0;
  virtual void ClearFinishingMark(int seat) = 0;
  virtual void HideFifthBadge() = 0;
  // The partner's face-up row: the cards it holds, in their order, at the partner's place.
  virtual void ShowPartnerRow() = 0;

  // The tribute.
  // The tribute button for paying (pay) or returning, level with the play button; its picture
  // usable or not.
  virtual void ShowTributeButton(bool pay) = 0;
  virtual void SetTributeButtonPicture(bool pay, bool usable) = 0;
  virtual void HideTributeButton() = 0;
  virtual void ShowTributeWaiting(int picture) = 0;
  virtual void HideTributeWaiting() = 0;
  virtual void ShowTributeCard(int slot, int picture) = 0;
  virtual void HideTributeCards() = 0;
  // The shown tribute cards of the pairs slide to each other's places, then hide; false when
  // the hand changed meanwhile.
  virtual bool SlideTributeCards(int players, int withSeat0, int seatA, int seatB,
                                 Waits& waits) = 0;

  // The 3-2-1 countdown before a hand, the table start's shuffle screen and wealth badge.
  virtual void StartTableCountdown() = 0;
  virtual void StopTableCountdown() = 0;  // stopped and rewound
  virtual void PlaceShuffleScreen() = 0;
  virtual void RaiseShuffleScreen() = 0;
  virtual void TakeDownShuffleScreen() = 0;
  virtual void ShowWealthCaption() = 0;  // dispatch::State::wealthCaption
  virtual void ShowWealth(bool shown) = 0;

  // The new-hand reset's and the seats' clear's work on the table and the other subsystems.
  virtual void ResetTableForNewHand() = 0;
  virtual void ClearSeatHands() = 0;
  // The result display of a hand's four result records, in the order they came.
  virtual void ShowResult(const std::array<session::Record, 4>& records) = 0;
  // The score board's lists emptied for the result; a seat's column and history cleared.
  virtual void ClearScoreLists() = 0;
  virtual void ClearHandHistory(int seat) = 0;

  // The windows around the table.
  virtual void HideAutoPlayOverlay() = 0;
  // The deal on a minimised window (not hidden by the boss key): the window back to normal, the
  // hall minimised, the focus on the table; false when the program ended on the way.
  virtual bool BringTableBack() = 0;
  // The hand's end after the boss key hid the table: the window back, the hall restored;
  // false when the program ended on the way.
  virtual bool RestoreTableAtHandEnd() = 0;
  virtual void CloseExitDialog() = 0;
  // The turn clock ran out: the main window enabled when it is not.
  virtual void EnableMainWindow() = 0;
  // The boss key (F1 on the table): automatic play on, the windows hidden.
  virtual void BossKey() = 0;
};

}  // namespace hand
