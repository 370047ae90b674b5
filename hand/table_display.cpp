// The engine's display verbs that go straight to the table's display classes.
#include <algorithm>

#include "cards/seat_hands.h"
#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "table/action_buttons.h"
#include "table/action_row.h"
#include "table/big_plays.h"
#include "table/card_counts.h"
#include "table/finishing_marks.h"
#include "table/level_board.h"
#include "table/main_buttons.h"
#include "table/own_hand.h"
#include "table/seat_panel.h"
#include "table/shop_strip.h"
#include "table/table_animation.h"
#include "table/table_keys.h"
#include "table/tribute_display.h"
#include "table/turn_clock.h"
#include "table/watch_cards_notice.h"
#include "table/wealth_display.h"
#include "uikit/pic_ids.h"

namespace hand {

// The turn clock and the action row.

void HandFlow::ShowTurnClock(int seat, int16_t secs, bool moveArrow) {
  // The hand's kNoSeat is swapped for the clock's own kNoSeat, so the two constants need not share
  // a value; other seats pass through unchanged.
  table::TurnClock(form_).ShowAt(seat == kNoSeat ? table::TurnClock::kNoSeat : seat, secs,
                                 moveArrow);
}

// Each of these calls builds a fresh TurnClock over form_, so nothing held in the object itself
// carries over from ShowTurnClock to a later step, reveal or hide.
void HandFlow::StepTurnClock(int16_t secs) { table::TurnClock(form_).Step(secs); }

void HandFlow::RevealTurnClock() { table::TurnClock(form_).Reveal(); }

void HandFlow::HideTurnClock() { table::TurnClock(form_).Hide(); }

void HandFlow::ShowPlayButtons(bool withPass) { table::ActionRow(form_).ShowForTurn(withPass); }

void HandFlow::HidePlayButtons() { table::ActionRow(form_).HidePlayButtons(); }

void HandFlow::HideAndDisablePlayButtons() { table::ActionRow(form_).HideAndDisablePlayButtons(); }

void HandFlow::ResetPlayButtons() { table::ActionRow(form_).ResetPlayButtons(); }

void HandFlow::ShiftPlayButtonsAfterLead() { table::ActionRow(form_).ShiftAfterLead(); }

void HandFlow::SetPlayPicture(bool usable) { table::ActionRow(form_).SetPlayPicture(usable); }

void HandFlow::ShowOrderButtons() { table::ActionRow(form_).ShowOrderButtons(); }

void HandFlow::ShowFlushButton() { table::FlushButtonDisplay(form_).Show(); }

// The own hand.

void HandFlow::RaiseOwnCard(int element) { table::OwnHand(form_).Raise(element, table_.cardTop); }

// Raising, lowering and showing a received card all take table_.cardTop as the row's top, so the
// three agree on where a resting card lies.
void HandFlow::LowerOwnCard(int element, bool show) {
  table::OwnHand(form_).Lower(element, table_.cardTop, show);
}

// Seat 0 is the own seat throughout this class, so custom[0] is the record whose cards go down.
void HandFlow::LowerOwnHand() { table::OwnHand(form_).LowerAll(cards_.custom[0], table_.cardTop); }

void HandFlow::EnableOwnCard(int element, bool enabled) {
  table::OwnHand(form_).Enable(element, enabled);
}

void HandFlow::EnableOwnCards(bool enabled) {
  const cards::SeatRecord& own = cards_.custom[0];
  // The second bound keeps the loop within kSlotCount slots even if sum is larger. A card's
  // picture is addressed by its ind, which need not equal its position i in the record.
  for (int i = 0; i < own.sum && i < cards::kSlotCount; ++i)
    EnableOwnCard(own.cards[i].ind, enabled);
}

void HandFlow::HideOwnCard(int element) { table::OwnHand(form_).Hide(element); }

void HandFlow::SortOwnHand(int order) { table::OwnHand(form_).Sort(order); }

void HandFlow::RelayOwnRow() {
  const cards::SeatRecord& own = cards_.custom[0];
  table::OwnHand ownHand(form_);
  // Lays the row out again in the record's present order: ind picks the picture, while u, its
  // position among sum cards, picks the place. Call it after the record has changed, since it
  // reads handX and sum as they stand.
  for (int u = 0; u < own.sum; ++u) {
    const int element = own.cards[u].ind;
    // The card is moved while hidden and shown only once it has its new place, so it is not seen
    // at the old one.
    ownHand.Hide(element);
    ownHand.PlaceInRow(element, own.handX, own.sum, u);
    ownHand.Show(element);
  }
}

void HandFlow::ShowReceivedCard(int element, int pictureIndex) {
  table::OwnHand(form_).ShowReceived(element, pictureIndex, table_.cardTop);
}

void HandFlow::PutBackDraggedCards() {
  // cardSelection_ can be null, and then there is nothing to put back.
  if (cardSelection_) cardSelection_->PutBackCards();
}

// The deal and what it shows.

void HandFlow::ShowLevels(const std::array<std::optional<std::string>, 3>& captions,
                          bool oursThisHand) {
  table::LevelBoard(form_).Show(captions, oursThisHand);
}

void HandFlow::HideHandLevel() { table::LevelBoard(form_).HideHandLevel(); }

void HandFlow::ShowCardCount(int seat, int count, bool cardBack) {
  table::CardCounts(form_).Show(seat, count, cardBack);
}

void HandFlow::HideCardCount(int seat) { table::CardCounts(form_).Hide(seat); }

void HandFlow::HideCardCounts() { table::CardCounts(form_).HideAll(); }

void HandFlow::ShowWatchCards(int seconds) { table::WatchCardsNotice(form_).Show(seconds); }

void HandFlow::SetWatchCardsSeconds(int seconds) {
  table::WatchCardsNotice(form_).SetSeconds(seconds);
}

void HandFlow::HideWatchCards() { table::WatchCardsNotice(form_).Hide(); }

void HandFlow::ShowBankButton() { table::ShopStrip(form_).ShowBankButton(); }

void HandFlow::ShowStartPicture(bool start) { table::MainButtons(form_).ShowStartPicture(start); }

// The seats.

void HandFlow::ShowReadyMark(int seat) { table::SeatPanel(form_, seat).ShowReadyMark(); }

void HandFlow::HideReadyMark(int seat) { table::SeatPanel(form_, seat).HideReadyMark(); }

void HandFlow::ShowSpeakingMark(int seat) { table::SeatPanel(form_, seat).ShowSpeakingMark(); }

void HandFlow::MoveSpeakingMark(int seat, double left, double top) {
  table::SeatPanel(form_, seat).MoveSpeakingMark(left, top);
}

void HandFlow::HideFewCardsWarning(int seat) { table::SeatPanel(form_, seat).HideWarning(); }

void HandFlow::SetFinishingMark(int seat, int picture, int count) {
  table::FinishingMarks(form_).Set(seat, picture, count);
}

void HandFlow::ClearFinishingMark(int seat) { table::FinishingMarks(form_).Clear(seat); }

void HandFlow::HideFifthBadge() { table::FinishingMarks(form_).HideFifthBadge(); }

void HandFlow::ShowPartnerRow() {
  // With the own seat at 0, the partner's record is at index 2.
  const cards::SeatRecord& partner = cards_.custom[2];
  // A negative sum gives no cards and one above kSlotCount is cut to it. PartnerRowLeft gets the
  // clamped count too, so the spacing fits the cards really drawn.
  const int n = std::clamp<int>(partner.sum, 0, cards::kSlotCount);
  // PartnerRowLeft takes the scale as an argument, whereas the row's top is multiplied by sc.y
  // here; a change of scaling has to cover both.
  const table::Scale sc = form_.TableScale();
  for (int i = 0; i < n; ++i) {
    table::PartnerRow(form_).ShowCard(partner.cards[i].ind,
                                      static_cast<float>(PartnerRowLeft(partner.handX, n, i, sc)),
                                      kPartnerRowTop * sc.y,
                                      cards::CardPictureIndex(partner.cards[i].Value));
  }
}

// The tribute.

void HandFlow::ShowTributeButton(bool pay) {
  // Entries 0 and 2 are the unusable pictures for paying and returning, so the button appears
  // unusable until SetTributeButtonPicture says otherwise.
  table::TributeDisplay(form_).ShowButton(form_.PicIds().TributePicId[pay ? 0 : 2]);
}

void HandFlow::SetTributeButtonPicture(bool pay, bool usable) {
  // The pictures lie in pairs, unusable then usable: paying uses entries 0 and 1, returning 2 and
  // 3. A usable return button, for example, takes 2 + 1 = 3.
  const int unusable = pay ? 0 : 2;
  table::TributeDisplay(form_).SetButtonPicture(
      form_.PicIds().TributePicId[unusable + (usable ? 1 : 0)]);
}

void HandFlow::HideTributeButton() { table::TributeDisplay(form_).HideButton(); }

void HandFlow::ShowTributeWaiting(int picture) {
  table::TributeDisplay(form_).ShowWaiting(picture);
}

void HandFlow::HideTributeWaiting() { table::TributeDisplay(form_).HideWaiting(); }

void HandFlow::ShowTributeCard(int slot, int picture) {
  table::TributeDisplay(form_).ShowCard(slot, picture);
}

void HandFlow::HideTributeCards() { table::TributeDisplay(form_).HideCards(); }

// The table's start.

void HandFlow::StartTableCountdown() { table::TableAnimation(form_).Start(); }

void HandFlow::StopTableCountdown() {
  // One object serves both calls, and the animation is stopped before it is rewound, so it is not
  // still running when it goes back.
  table::TableAnimation countdown(form_);
  countdown.Stop();
  countdown.Rewind();
}

void HandFlow::PlaceShuffleScreen() { s_.panels.PlaceShuffleScreen(); }

void HandFlow::RaiseShuffleScreen() { s_.panels.RaiseShuffleScreen(); }

void HandFlow::TakeDownShuffleScreen() { s_.panels.TakeDownShuffleScreen(); }

void HandFlow::ShowWealthCaption() {
  table::WealthDisplay(form_, s_.states.dispatch).ShowCaption();
}

void HandFlow::ShowWealth(bool shown) {
  table::WealthDisplay(form_, s_.states.dispatch).SetShown(shown);
}

// The windows around the table.

void HandFlow::HideAutoPlayOverlay() { s_.frmTuoGuan.Hide(); }

bool HandFlow::BringTableBack() {
  // With the window state already 0, or with hiddenPlay set, nothing is touched and the caller may
  // carry on.
  if (form_.WindowState() == 0 || table_.hiddenPlay) return true;
  form_.SetWindowState(0);
  session_->MinimizeHallWindow();
  // The session is asked after the hall call, and the focus is taken only if it has not ended.
  // False tells the caller that the session is over.
  if (session_->Ended()) return false;
  form_.SetFocus();
  return true;
}

bool HandFlow::RestoreTableAtHandEnd() {
  // Unlike BringTableBack, this tests neither the window state nor hiddenPlay first, and it
  // restores the hall window instead of minimizing it. The result means the same: false once the
  // session has ended.
  form_.SetWindowState(0);
  session_->RestoreHallWindow();
  if (session_->Ended()) return false;
  form_.SetFocus();
  return true;
}

void HandFlow::CloseExitDialog() {
  // Without a dialogs_ object there is no exit dialog to close.
  if (dialogs_) dialogs_->CloseExit();
}

void HandFlow::EnableMainWindow() {
  // SetEnabled is called only on a disabled form, so repeated calls change nothing.
  if (!form_.Enabled()) form_.SetEnabled(true);
}

// Goes through the table's key handling, as a press of kBossKey, rather than hiding anything here.
void HandFlow::BossKey() { table::PressKey(form_, table::kBossKey); }

}  // namespace hand
