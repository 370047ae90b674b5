#include "table/session_ports.h"

#include <QGuiApplication>
#include <QScreen>

#include "table/window_layout.h"
#include "uikit/gbk.h"

namespace table {
namespace {

constexpr int kStartPicture = 4;  // MainButtonPicId entries
constexpr int kContinuePicture = 6;
constexpr int kChatPicture = 2;
constexpr int kChatLitPicture = 3;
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

platform::Image* SessionPort::OwnCard(int element) { return f_.cardImage0.Find(element); }

void SessionPort::LoadMainButton(int entry, platform::Image& button) {
  f_.LoadGifRes(uikit::PicNumber(picIds_.MainButtonPicId[entry]), button);
}

void SessionPort::ShowDigit(int16_t n) {
  if (n < 0 || n >= static_cast<int>(picIds_.DigitPicId.size())) return;
  f_.LoadGifRes(uikit::PicNumber(picIds_.DigitPicId[n]), f_.imgNum);
}

void SessionPort::HideTurnClock() {
  f_.imgDirection.SetVisible(false);
  f_.Shape2.SetVisible(false);
  f_.imgNum.SetVisible(false);
}

void SessionPort::RevealTurnClock() {
  f_.Shape2.ZOrder(0);
  f_.Shape2.SetVisible(true);
  f_.imgNum.ZOrder(0);
  f_.imgNum.SetVisible(true);
}

void SessionPort::HideActionButtons() { HideAll(f_.Operation, 3); }

void SessionPort::SetStartButtonPicture(bool start) {
  if (platform::Image* button = f_.AnNiu.Find(2))
    LoadMainButton(start ? kStartPicture : kContinuePicture, *button);
}

void SessionPort::SetChatButtonLit(bool lit) {
  if (platform::Image* button = f_.AnNiu.Find(1))
    LoadMainButton(lit ? kChatLitPicture : kChatPicture, *button);
}

void SessionPort::PutBackCards() {
  if (cardSelection_) cardSelection_->PutBackCards();
}

void SessionPort::UnloadDragWindow() {
  if (cardSelection_) cardSelection_->ClearDrag();
}

void SessionPort::LowerOwnCard(int element, bool show) {
  platform::Image* card = OwnCard(element);
  if (!card) return;
  card->SetTop(t_.cardTop);
  if (show) card->SetVisible(true);
}

void SessionPort::RaiseOwnCard(int element) {
  if (platform::Image* card = OwnCard(element)) RaiseCard(*card, t_.cardTop);
}

void SessionPort::EnableOwnCard(int element) {
  if (platform::Image* card = OwnCard(element)) card->SetEnabled(true);
}

void SessionPort::SortOwnHand(int order) { f_.SortOwnHand(order); }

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
