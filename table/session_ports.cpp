#include "table/session_ports.h"

#include <QGuiApplication>
#include <QScreen>

#include "table/card_counts.h"
#include "table/finishing_marks.h"
#include "table/level_board.h"
#include "table/main_buttons.h"
#include "table/own_hand.h"
#include "table/seat_panel.h"
#include "table/table_animation.h"
#include "table/table_keys.h"
#include "table/tribute_display.h"
#include "table/turn_clock.h"
#include "table/watch_cards_notice.h"
#include "table/wealth_display.h"
#include "table/window_layout.h"
#include "uikit/gbk.h"

namespace table {
namespace {

size_t CharCount(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at += uikit::Utf8CharLength(text.substr(at))) ++count;
  return count;
}

template <typename T>
void HideAll(platform::ControlArray<T>& controls, int count) {
  for (int k = 0; k < count; ++k) {
    if (T* c = controls.Find(k)) c->SetVisible(false);
  }
}

}  // namespace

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

void SessionPort::ShowInfoCard(int seat) {
  platform::Image* portrait = f_.Tou.Find(seat);
  if (portrait && portrait->MouseMove) portrait->MouseMove(0, 0, 0, 0);
}

void SessionPort::HideWatchCards() { WatchCardsNotice(f_).Hide(); }

void SessionPort::TakeDownShuffleScreen() {
  panels_.TakeDownShuffleScreen();
  t_.shuffleStep = 0;
}

void SessionPort::HideBrowserPanels() { panels_.HidePages(); }

void SessionPort::HideHandMarks() {
  LevelBoard(f_).Hide();
  CardCounts(f_).HideAll();
  FinishingMarks(f_).HideAll();
  TributeDisplay(f_).HideWaiting();
}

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

void SessionPort::ResetWealthDisplay() {
  WealthDisplay wealth(f_);
  wealth.SetCaption("0");
  wealth.SetShown(false);
  cards_.ForgetSeatWealth();
}

void SessionPort::StopTableAnimation() {
  if (t_.aniPlaying) TableAnimation(f_, t_).Stop();
}

void SessionPort::RegisterForSnapping() {
  // The drag handle registers the window with the snapping object.
  f_.UseSnapping(snapping_);
}

void SessionPort::SizeForScreen() {
  QScreen* primary = QGuiApplication::primaryScreen();
  QSize screen;
  if (screenSize) {
    screen = screenSize();
  } else if (primary) {
    screen = primary->size();
  }
  int depth = 32;
  if (screenDepth) {
    depth = screenDepth();
  } else if (primary) {
    depth = primary->depth();
  }
  f_.ApplyWindowLayout(LayoutForScreen(screen.width(), screen.height()), depth);
}

void SessionPort::InitPicIds() {
  uikit::InitPicIds(picIds_, static_cast<float>(f_.TableScale().x));
}

void SessionPort::BringMainWindowToFront() {
  f_.SetTopMost(true);
  f_.SetTopMost(false);
}

void SessionPort::SetLocationCaption(const std::string& text) {
  double size = f_.TableScale().Small() ? 10 : 12;
  if (CharCount(text) > 10) size -= 2;
  f_.Location.SetFontSize(size);
  f_.Location.SetCaption(text);
}

}  // namespace table
