#include "table/session_ports.h"

#include "table/main_buttons.h"
#include "table/own_hand.h"
#include "table/seat_panel.h"
#include "table/table_animation.h"
#include "table/table_keys.h"
#include "table/turn_clock.h"
#include "table/watch_cards_notice.h"
#include "table/wealth_display.h"

namespace table {

SessionPort::SessionPort(MainForm& form, AutoPlayOverlay& overlay, WebPanels& panels, State& state,
                         cards::State& cards, uikit::PicIds& picIds, uikit::MagneticWnd& snapping)
    : f_(form),
      overlay_(overlay),
      panels_(panels),
      t_(state),
      cards_(cards),
      picIds_(picIds),
      snapping_(snapping) {}

void SessionPort::ShowDigit(int16_t n) { TurnClock(f_).Step(n); }

void SessionPort::HideTurnClock() { TurnClock(f_).Hide(); }

void SessionPort::RevealTurnClock() { TurnClock(f_).Reveal(); }

void SessionPort::SetStartButtonPicture(bool start) { MainButtons(f_).ShowStartPicture(start); }

void SessionPort::SetChatButtonLit(bool lit) { MainButtons(f_).LightChatButton(lit); }

void SessionPort::UnloadDragWindow() {
  if (cardSelection_) cardSelection_->ClearDrag();
}

void SessionPort::LowerOwnCard(int element, bool show) {
  OwnHand(f_).Lower(element, t_.cardTop, show);
}

void SessionPort::RaiseOwnCard(int element) { OwnHand(f_).Raise(element, t_.cardTop); }

void SessionPort::EnableOwnCard(int element) { OwnHand(f_).Enable(element, true); }

void SessionPort::SortOwnHand(int order) { OwnHand(f_).Sort(order); }

void SessionPort::KeyDown(int16_t keyCode) { PressKey(f_, keyCode); }

void SessionPort::ShowInfoCard(int seat) { f_.ShowInfoCard(seat); }

void SessionPort::HideWatchCards() { WatchCardsNotice(f_).Hide(); }

void SessionPort::TakeDownShuffleScreen() { panels_.ResetShuffleScreen(); }

void SessionPort::HideBrowserPanels() { panels_.HidePages(); }

void SessionPort::HideHandMarks() { f_.HideHandMarks(); }

void SessionPort::ClearSeatPanel(int seat) {
  if (IsSeat(seat)) SeatPanel(f_, seat).Clear();
}

void SessionPort::HideSeatBadges(int seat) {
  if (IsSeat(seat)) SeatPanel(f_, seat).HideBadges();
}

void SessionPort::ShowVipFrame(int seat, int picture) {
  if (IsSeat(seat)) SeatPanel(f_, seat).SetVipFrame(picture);
}

void SessionPort::HideVipBadge(int seat) {
  if (IsSeat(seat)) SeatPanel(f_, seat).HideVipBadge();
}

bool SessionPort::VipBadgeVisible(int seat) {
  return IsSeat(seat) && SeatPanel(f_, seat).VipBadgeShown();
}

void SessionPort::ResetWealthDisplay() { WealthDisplay(f_).Reset(cards_); }

void SessionPort::StopTableAnimation() {
  if (t_.aniPlaying) TableAnimation(f_, t_).Stop();
}

void SessionPort::RegisterForSnapping() {
  // The drag handle registers the window with the snapping object.
  f_.UseSnapping(snapping_);
}

void SessionPort::SizeForScreen() { f_.SizeForScreen(); }

void SessionPort::InitPicIds() {
  uikit::InitPicIds(picIds_, static_cast<float>(f_.TableScale().x));
}

void SessionPort::BringMainWindowToFront() { f_.BringToFront(); }

void SessionPort::SetLocationCaption(const std::string& text) {
  f_.SetLocationCaption(text);
}

}  // namespace table
