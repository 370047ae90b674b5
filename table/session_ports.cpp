#include "table/session_ports.h"

#include <QGuiApplication>
#include <QScreen>

#include "table/action_row.h"
#include "table/main_buttons.h"
#include "table/own_hand.h"
#include "table/turn_clock.h"
#include "table/window_layout.h"
#include "uikit/gbk.h"

namespace table {
namespace {

constexpr int kBossKey = 112;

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

void SessionPort::HideActionButtons() { ActionRow(f_).HidePlayButtons(); }

void SessionPort::SetStartButtonPicture(bool start) { MainButtons(f_).ShowStartPicture(start); }

void SessionPort::SetChatButtonLit(bool lit) { MainButtons(f_).LightChatButton(lit); }

void SessionPort::PutBackCards() {
  if (cardSelection_) cardSelection_->PutBackCards();
}

void SessionPort::UnloadDragWindow() {
  if (cardSelection_) cardSelection_->ClearDrag();
}

void SessionPort::LowerOwnCard(int element, bool show) {
  OwnHand(f_).Lower(element, t_.cardTop, show);
}

void SessionPort::RaiseOwnCard(int element) { OwnHand(f_).Raise(element, t_.cardTop); }

void SessionPort::EnableOwnCard(int element) { OwnHand(f_).Enable(element, true); }

void SessionPort::SortOwnHand(int order) { OwnHand(f_).Sort(order); }

void SessionPort::ClickTribute() {
  if (f_.imggong.Click) f_.imggong.Click();
}

void SessionPort::BossKey() { KeyDown(kBossKey); }

void SessionPort::KeyDown(int16_t keyCode) {
  if (f_.Pic1.KeyDown) f_.Pic1.KeyDown(keyCode, 0);
}

void SessionPort::ShowInfoCard(int seat) {
  platform::Image* portrait = f_.Tou.Find(seat);
  if (portrait && portrait->MouseMove) portrait->MouseMove(0, 0, 0, 0);
}

void SessionPort::SetWatchCardsCaption(int16_t n) { f_.lbWatchCards.SetCaption(std::to_string(n)); }

void SessionPort::HideWatchCards() {
  f_.imgWatchCards.SetVisible(false);
  f_.lbWatchCards.SetVisible(false);
  f_.shapeWatchCards.SetVisible(false);
}

void SessionPort::TakeDownShuffleScreen() {
  panels_.TakeDownShuffleScreen();
  t_.shuffleStep = 0;
}

void SessionPort::HideBrowserPanels() {
  f_.WebBrowser1.SetVisible(false);
  f_.WebBrowser2.SetVisible(false);
}

void SessionPort::HideHandMarks() {
  HideAll(f_.lbljipai, 3);
  HideAll(f_.lblNumpai, 3);
  HideAll(f_.ImgNumpai, 3);
  HideAll(f_.lbllxcs, 4);
  HideAll(f_.Imglxcs, 5);
  f_.imgBeishu.SetVisible(false);
  f_.imgdedai.SetVisible(false);
}

void SessionPort::ClearSeatPanel(int seat) {
  if (!IsSeat(seat)) return;
  if (platform::Image* portrait = f_.Tou.Find(seat)) portrait->SetPicture(QImage());
  for (auto* labels : {&f_.Nid, &f_.Cash, &f_.Level, &f_.lbl_score, &f_.lbl_sort}) {
    if (platform::Label* label = labels->Find(seat)) label->SetCaption("");
  }
}

void SessionPort::HideSeatBadges(int seat) {
  if (!IsSeat(seat)) return;
  for (auto* badges : {&f_.OK, &f_.Speak, &f_.img_vip}) {
    if (platform::Image* badge = badges->Find(seat)) badge->SetVisible(false);
  }
}

void SessionPort::ShowVipFrame(int seat, int picture) {
  platform::Image* badge = IsSeat(seat) ? f_.img_vip.Find(seat) : nullptr;
  if (!badge) return;
  f_.LoadGifRes(picture, *badge);
  badge->ZOrder(0);
}

void SessionPort::HideVipBadge(int seat) {
  if (platform::Image* badge = IsSeat(seat) ? f_.img_vip.Find(seat) : nullptr)
    badge->SetVisible(false);
}

bool SessionPort::VipBadgeVisible(int seat) {
  platform::Image* badge = IsSeat(seat) ? f_.img_vip.Find(seat) : nullptr;
  return badge && badge->Visible();
}

void SessionPort::ClearSysmsg(int line) {
  if (platform::ListBox* box = f_.Sysmsg.Find(line)) box->Clear();
}

void SessionPort::AddSysmsg(int line, const std::string& text) {
  if (platform::ListBox* box = f_.Sysmsg.Find(line)) box->AddItem(text);
}

void SessionPort::ClearChatInput() { f_.Chat.SetText(""); }

void SessionPort::ResetWealthDisplay() {
  f_.lbwealth.SetCaption("0");
  f_.lbwealth.SetVisible(false);
  f_.Imgwealth.SetVisible(false);
  cards_.seatWealth.fill(0);
}

void SessionPort::StopTableAnimation() {
  if (!t_.aniPlaying) return;
  f_.Timer_ani.SetEnabled(false);
  HideAll(f_.Picture_ani, 3);
  t_.aniPlaying = false;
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
