/*
 * Gives the table window's controls their design values, loads numbered pictures into them and
 * fits the window to the screen. The constructor creates the controls, then BuildDesign styles
 * them and WireChrome follows. SizeForScreen later picks a layout from the screen's size and
 * applies it. Hand-time elements start hidden and the timers set up here start disabled, so other
 * code has to switch them on. Pictures loaded by number are kept in pictures_ and shared by the
 * callers of LoadGifRes.
 */
#include "table/main_form.h"

#include <QGuiApplication>
#include <QScreen>

#include "table/alt_then_c.h"
#include "table/card_counts.h"
#include "table/controls.h"
#include "table/finishing_marks.h"
#include "table/level_board.h"
#include "table/tribute_display.h"
#include "uikit/gbk.h"

#include "table/card_pictures.h"
#include "table/design_art.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace table {

using platform::FontSpec;
using platform::Image;
using platform::Label;

namespace {

// Colours hold red in the lowest byte, then green, then blue: kOrange, 0x000080FF, is red FF,
// green 80 and blue 00.
constexpr platform::Color kLightCyan = 0x00FFFF80;
constexpr platform::Color kLightGreen = 0x0080FF80;
constexpr platform::Color kYellow = 0x0000FFFF;
constexpr platform::Color kGreen = 0x0000FF00;
constexpr platform::Color kOrange = 0x000080FF;
constexpr platform::Color kBlack = 0x00000000;
constexpr platform::Color kDarkRed = 0x000000C0;
constexpr platform::Color kTableGreen = 0x00224010;
constexpr platform::Color kMarkerGrey = 0x00E0E0E0;
constexpr int kDrawAnd = 9;  // the marker tints the cards it covers

void Picture(Image& image, const QImage& picture, bool stretch) {
  image.SetStretch(stretch);
  image.SetPicture(picture);
}

// Passes the label's own left and top back to Move, so only the size changes; a label that needs a
// fixed place is moved separately.
void TransparentLabel(Label& label, platform::Color color, double width, double height) {
  label.SetBackStyle(0);
  label.SetForeColor(color);
  label.Move(label.Left(), label.Top(), width, height);
}

void CountLabel(Label& label) {
  label.SetBackStyle(0);
  label.SetAlignment(2);
  label.SetForeColor(kYellow);
  label.SetFont(FontSpec{"新宋体", 14, true});
}

}  // namespace

// The controls must exist before the body runs, as BuildDesign reaches them through ui_.
MainForm::MainForm(platform::Clock& clock, State& state, cards::State& cards,
                   const uikit::PicIds& picIds, const platform::WebPageFactory& webPages)
    : platform::Form(platform::ScaleMode::Twips, &clock),
      ui_(std::make_unique<TableControls>(*this, clock, webPages)),
      state_(state),
      cards_(cards),
      picIds_(picIds) {
  BuildDesign();
  WireChrome();
}

// Defined here, where TableControls is a complete type, because unique_ptr needs that to delete
// it.
MainForm::~MainForm() = default;

void MainForm::BuildDesign() {
  SetCaption("摞对");
  SetBorderless(true);
  SetBackColor(kBlack);
  Move(0, 0, kDesignWidthTw, kDesignHeightTw);
  Widget()->setWindowIcon(QIcon(QPixmap::fromImage(art::WindowIcon())));
  BuildChromeDesign();
  ui_->Pic1.Move(0, 0, kDesignWidthTw, kDesignHeightTw);
  ui_->Pic1.SetBackColor(kTableGreen);
  BuildSeatDesign();
  BuildCardAreaDesign();
}

void MainForm::BuildChromeDesign() {
  ui_->Skin.SetVisible(false);
  ui_->Skin.SetPicture(art::Skin());
  ui_->ImgIcon.SetStretch(true);
  ui_->lcaption.SetCaption("摞对");
  ui_->lcaption.SetFont(FontSpec{"宋体", 10.5, true});
  ui_->lcaption.SetForeColor(0x000000FF);
  ui_->lcaption.SetBackStyle(0);
  ui_->lcaption.SetAutoSize(true);
  ui_->LbMove.SetBackStyle(0);
  ui_->LbMove.SetCaption("");
  const art::ChromeButton kinds[2] = {art::ChromeButton::kClose, art::ChromeButton::kMinimize};
  platform::ControlArray<Image>* buttons[2] = {&ui_->ImgClose, &ui_->ImgMin};
  const char* tips[2] = {"关闭", "最小化"};
  // Index b picks matching entries from kinds, buttons and tips, so the three arrays must keep the
  // same order.
  for (int b = 0; b < 2; ++b) {
    Image& button = (*buttons[b])[0];
    button.Move(0, 0, 240, 240);
    button.SetMousePointer(platform::kPointerCustom);
    button.SetToolTipText(tips[b]);
    // Element 0 is the button itself; 1 to 3 stay hidden and hold its other pictures.
    for (int k = 1; k <= 3; ++k) {
      (*buttons[b])[k].SetVisible(false);
      (*buttons[b])[k].SetPicture(art::TitleButton(kinds[b], k));
    }
  }
}

// Tou, Nid, Cash, Level, OK and Waring are styled at element 0 only, whereas img_vip, Speak and
// Picture_ani are styled element by element. A change to a design value therefore has to follow
// the way its own array is set up.
void MainForm::BuildSeatDesign() {
  Picture(ui_->Tou[0], QImage(), true);
  TransparentLabel(ui_->Nid[0], kLightCyan, 161, 25);
  TransparentLabel(ui_->Cash[0], kLightCyan, 161, 17);
  TransparentLabel(ui_->Level[0], kLightCyan, 161, 17);
  ui_->Level[0].SetFont(FontSpec{"宋体", 9.75, false});
  TransparentLabel(ui_->lbl_score[0], kLightCyan, 161, 17);
  ui_->lbl_score[0].Move(880, 416);
  TransparentLabel(ui_->lbl_sort[0], kLightCyan, 161, 17);
  ui_->lbl_sort[0].Move(872, 456);
  for (auto* label :
       {&ui_->Nid[0], &ui_->Cash[0], &ui_->Level[0], &ui_->lbl_score[0], &ui_->lbl_sort[0]})
    label->SetCaption("");
  Picture(ui_->OK[0], art::ReadyMark(), false);
  ui_->OK[0].SetVisible(false);
  ui_->Waring[0].Move(0, 0, 78, 67);
  // The form's lamp decodes every frame as it loads; the copies made of it do the same.
  ui_->Waring[0].SetDelayAnimation(0);
  ui_->Waring[0].SetVisible(false);
  ui_->ucAni_BBQS.ForEach([](int, uikit::UcAniGif& emoticon) {
    emoticon.Move(0, 0, 65, 65);
    emoticon.SetStretch(uikit::kStretchFill);
    emoticon.SetVisible(false);
  });
  ui_->AnNiu[0].SetMousePointer(platform::kPointerCustom);
  ui_->AnNiu[0].SetStretch(true);
  for (int k = 0; k < 4; ++k) {
    ui_->img_vip[k].Move(0, 0, 41, 35);
    ui_->img_vip[k].SetStretch(true);
    // Element 0 is left visible; the other three start hidden.
    if (k > 0) ui_->img_vip[k].SetVisible(false);
    ui_->Speak[k].SetStretch(true);
    ui_->Speak[k].SetVisible(false);
  }
  for (int k = 0; k < 3; ++k) {
    ui_->Picture_ani[k].SetStretch(true);
    ui_->Picture_ani[k].SetVisible(false);
  }
  ui_->Timer_ani.SetInterval(1500);
  ui_->Timer_ani.SetEnabled(false);
  ui_->imgBeishu.SetStretch(true);
  for (int k = 0; k < 3; ++k) {
    ui_->lbljipai[k].SetBackStyle(0);
    ui_->lbljipai[k].SetAutoSize(true);
    ui_->lbljipai[k].SetFont(FontSpec{"宋体", 12, true});
    ui_->lbljipai[k].SetCaption("");
    ui_->lbljipai[k].SetVisible(false);
  }
  ui_->Location.SetBackStyle(0);
  ui_->Location.SetForeColor(kLightCyan);
  ui_->Location.SetFont(FontSpec{"宋体", 12, false});
  ui_->Location.Move(0, 0, 250, 22);
  ui_->pic_matchinfo.Move(0, 0, 200, 51);
  ui_->pic_matchinfo.SetVisible(false);
  for (int k = 0; k < 3; ++k) {
    TransparentLabel(ui_->lbl_matchinfo[k], kLightCyan, 200, 17);
    // Rows sit one label height apart, at 0, 17 and 34, so the third ends at 51, the height given
    // to pic_matchinfo.
    ui_->lbl_matchinfo[k].Move(0, 17 * k);
    ui_->lbl_matchinfo[k].SetVisible(false);
  }
  TransparentLabel(ui_->lbl_matchtime, kLightCyan, 200, 17);
  Picture(ui_->imgLocation, art::BottomBar(), false);
  Picture(ui_->Shape2, art::TurnClock(), false);
  ui_->imgNum.SetStretch(true);
  Picture(ui_->imgDirection, art::TurnArrow(), false);
  ui_->imgDirection.SetVisible(false);
  ui_->imgTongHuaShun.Move(0, 0, 53, 23);
  ui_->imgTongHuaShun.SetVisible(false);
  Picture(ui_->imgWatchCards, art::WatchCardsBoard(), false);
  ui_->imgWatchCards.SetVisible(false);
  ui_->lbWatchCards.Move(0, 0, 25, 25);
  ui_->lbWatchCards.SetBackStyle(0);
  ui_->lbWatchCards.SetAlignment(2);
  ui_->lbWatchCards.SetFont(FontSpec{"宋体", 18, true});
  ui_->lbWatchCards.SetForeColor(kOrange);
  ui_->lbWatchCards.SetVisible(false);
  ui_->shapeWatchCards.Move(0, 0, 57, 25);
  ui_->shapeWatchCards.SetBackStyle(1);
  ui_->shapeWatchCards.SetBackColor(0x00C0C0C0);
  ui_->shapeWatchCards.SetFillStyle(0);
  ui_->shapeWatchCards.SetFillColor(0x00C0FFC0);
  // The same mode as kDrawAnd: the fill is combined bit by bit with what lies below, so white
  // turns into 0x00C0FFC0, a pale green, and dark marks stay readable.
  ui_->shapeWatchCards.SetDrawMode(9);
  ui_->shapeWatchCards.SetVisible(false);
}

void MainForm::BuildCardAreaDesign() {
  Picture(ui_->imgCardMove, art::CardMove(), false);
  ui_->imgCardMove.SetVisible(false);
  ui_->imgdedai.SetStretch(true);
  ui_->bombPlayer.SetVisible(false);
  // Plays' animations never take the mouse for long: a pointer over one sends it behind.
  ui_->bombPlayer.MouseMove = [this](int, int, double, double) { ui_->bombPlayer.ZOrder(1); };
  Picture(ui_->imgFaPai, art::DealPile(), false);
  ui_->imgFaPai.SetVisible(false);
  for (int k = 0; k < 3; ++k) ui_->shanImage[k].SetVisible(false);
  ui_->trmMovePai.SetInterval(20);
  ui_->trmMovePai.SetEnabled(false);
  ui_->Time_Img.SetVisible(false);
  // The shortest interval: the timer serves to put off LoadTurnClock until after the current work,
  // not to repeat it.
  ui_->Timer1.SetInterval(1);
  ui_->Timer1.SetEnabled(false);
  ui_->Timer1.OnTimer = [this] { LoadTurnClock(); };
  ui_->Operation[0].SetStretch(true);
  ui_->Operation[0].SetMousePointer(platform::kPointerCustom);
  for (auto* cards : {&ui_->cardImage0, &ui_->cardImage1, &ui_->cardImage2, &ui_->cardImage3}) {
    (*cards)[0].SetStretch(true);
    (*cards)[0].SetVisible(false);
  }
  // The custom pointer goes to the own row alone; the other three rows keep the default one.
  ui_->cardImage0[0].SetMouseIcon(art::CardPointer());
  ui_->cardImage0[0].SetMousePointer(platform::kPointerCustom);
  ui_->Shape1.SetBackStyle(1);
  ui_->Shape1.SetBackColor(kMarkerGrey);
  // Combined with kMarkerGrey, a white channel drops from FF to E0 while black stays black, so
  // covered cards darken slightly and can still be read.
  ui_->Shape1.SetDrawMode(kDrawAnd);
  ui_->Shape1.Move(0, 0, 0, 0);
  ui_->Shape1.SetVisible(false);
  ui_->Timerformer.SetInterval(3000);
  ui_->Timerformer.SetEnabled(false);
  Picture(ui_->imgQxkuang[0], art::WildFrame(), true);
  ui_->imgQxkuang[0].SetVisible(false);
  ui_->Imgwealth.SetStretch(true);
  ui_->lbwealth.SetBackStyle(0);
  ui_->lbwealth.SetAlignment(2);
  ui_->lbwealth.SetAutoSize(true);
  ui_->lbwealth.SetForeColor(kGreen);
  ui_->lbwealth.SetFont(FontSpec{"宋体", 9, false});
  for (int k = 0; k < 2; ++k) {
    ui_->Sysmsg[k].SetBackColor(kBlack);
    ui_->Sysmsg[k].SetForeColor(kLightGreen);
    ui_->Sysmsg[k].SetVisible(false);
  }
  ui_->Lbchat.SetBackStyle(0);
  ui_->Lbchat.SetCaption("");
  ui_->Lbchat.SetMousePointer(platform::kPointerCustom);
  ui_->Chat.SetVisible(false);
  ui_->Chat.SetBackColor(kBlack);
  ui_->Chat.SetForeColor(kLightCyan);
  ui_->Chat.SetFont(FontSpec{"宋体", 15.75, false});
  ui_->Chat.SetMaxLength(100);
  Picture(ui_->Bird, art::CornerBird(), true);
  ui_->WebBrowser1.SetVisible(false);
  ui_->imggong.SetStretch(true);
  ui_->imggong.SetVisible(false);  // until a tribute phase names the own seat
  Picture(ui_->ImgShuffle, art::ShuffleBar(), false);
  ui_->ImgShuffle.SetVisible(false);
  ui_->LblShuffle.SetBackStyle(0);
  ui_->LblShuffle.SetAlignment(2);
  ui_->LblShuffle.SetForeColor(kDarkRed);
  ui_->LblShuffle.SetFont(FontSpec{"宋体", 14.25, false});
  // Read after ImgShuffle has its picture, so that the centred text covers the whole bar.
  ui_->LblShuffle.Move(0, 0, ui_->ImgShuffle.Width(), ui_->ImgShuffle.Height());
  ui_->LblShuffle.SetCaption("正在进入游戏.......");
  ui_->LblShuffle.SetVisible(false);
  ui_->TimerShuffle.SetEnabled(false);
  ui_->WebBrowser2.SetVisible(false);
  for (int k = 0; k < 8; ++k) {
    ui_->imggpai[k].SetStretch(true);
    ui_->imggpai[k].SetVisible(false);
  }
  for (int k = 0; k < 3; ++k) {
    ui_->ImgNumpai[k].SetStretch(true);
    CountLabel(ui_->lblNumpai[k]);
  }
  // Five badges but four counts: the fifth badge, Imglxcs(4), has no number beside it.
  for (int k = 0; k < 5; ++k) ui_->Imglxcs[k].SetStretch(true);
  for (int k = 0; k < 4; ++k) CountLabel(ui_->lbllxcs[k]);
  ui_->moveWord1.SetVisible(false);
}

// Loads the clock animation once for each time Timer1 is enabled. The timer is switched off first;
// left on, it would load the animation again at every tick.
void MainForm::LoadTurnClock() {
  constexpr int kTurnClockGif = 198;
  ui_->Timer1.SetEnabled(false);
  ui_->Time_Img.LoadAnimatedGIF_Array(
      uikit::GetGifResBytes(kTurnClockGif, uikit::kPictureResourceType));
  ui_->Time_Img.SetLoops(0);
  // Each call brings its control to the front, so the last one wins: the number ends above the
  // clock, and the clock above the arrow. Changing the order would let the clock picture cover the
  // number.
  ui_->imgDirection.ZOrder(0);
  ui_->Shape2.ZOrder(0);
  ui_->imgNum.ZOrder(0);
}

// Puts a numbered picture into target and tells whether that worked. The first request for a
// number decodes it, and later ones take it from pictures_.
bool MainForm::LoadGifRes(int number, Image& target) {
  // The numbered pictures never change: each is decoded once for this window.
  auto it = pictures_.find(number);
  if (it == pictures_.end()) {
    platform::Picture picture = uikit::GetGifResPicture(number, uikit::kPictureResourceType);
    // A failed load leaves target with the picture it had and stores nothing, so the next call for
    // this number tries again.
    if (picture.isNull()) return false;
    it = pictures_.emplace(number, std::move(picture)).first;
  }
  target.SetPicture(it->second);
  return true;
}

// The table:: prefix is needed: inside the class the bare name would find this method rather than
// the free function.
bool MainForm::AltThenC(int keyCode) { return table::AltThenC(state_.altKeyState, keyCode); }

// Runs the handler a mouse click would run, so both ways of pressing a button behave alike. An
// index without a button, or a button nobody has wired, does nothing.
void MainForm::AnNiuClick(int index) {
  platform::Image* button = ui_->AnNiu.Find(index);
  if (button && button->Click) button->Click();
}

// The screenSize and screenDepth hooks, when set, take precedence over the primary screen, each
// independently of the other. With neither a hook nor a screen, the size stays the default QSize,
// -1 by -1, and the depth stays 32.
void MainForm::SizeForScreen() {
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
  ApplyWindowLayout(LayoutForScreen(screen.width(), screen.height()), depth);
}

// Shrinks the font for long texts. Eleven characters give 12 - 2 = 10 on the full table and 10 - 2
// = 8 on the small one, while ten characters keep 12 or 10.
void MainForm::SetLocationCaption(const std::string& text) {
  size_t chars = 0;
  // Counts characters, not bytes: eleven Chinese characters take 33 bytes in UTF-8 but count as
  // 11. The loop ends only because each step moves on by at least one byte.
  for (size_t at = 0; at < text.size(); at += uikit::Utf8CharLength(text.substr(at))) ++chars;
  double size = TableScale().Small() ? 10 : 12;
  if (chars > 10) size -= 2;
  ui_->Location.SetFontSize(size);
  ui_->Location.SetCaption(text);
}

// LevelBoard and FinishingMarks hold just a reference to the form, so temporaries do: what they
// hide lives in the form's controls. Captions are not emptied, so old counts and levels remain in
// the hidden labels.
void MainForm::HideHandMarks() {
  LevelBoard(*this).Hide();
  CardCounts(*this).HideAll();
  FinishingMarks(*this).HideAll();
  TributeDisplay(*this).HideWaiting();
}

// Calls the portrait's own mouse-move handler, which InfoCard wires to its Show, so the same
// checks apply as for a real hover: an empty seat or a card already shown changes nothing. The
// zero coordinates do not matter, as that handler ignores them.
void MainForm::ShowInfoCard(int seat) {
  platform::Image* portrait = ui_->Tou.Find(seat);
  if (portrait && portrait->MouseMove) portrait->MouseMove(0, 0, 0, 0);
}

// Going topmost lifts the window above the others; clearing it at once keeps the window from
// staying pinned there.
void MainForm::BringToFront() {
  SetTopMost(true);
  SetTopMost(false);
}

}  // namespace table
