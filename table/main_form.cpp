#include "table/main_form.h"

#include <QGuiApplication>
#include <QScreen>

#include "table/card_counts.h"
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

MainForm::MainForm(platform::Clock& clock, State& state, cards::State& cards,
                   const uikit::PicIds& picIds, const platform::WebPageFactory& webPages)
    : platform::Form(platform::ScaleMode::Twips, &clock),
      TableControls(*this, clock, webPages),
      state_(state),
      cards_(cards),
      picIds_(picIds) {
  BuildDesign();
  WireChrome();
}

MainForm::~MainForm() = default;

void MainForm::BuildDesign() {
  SetCaption("摞对");
  SetBorderless(true);
  SetBackColor(kBlack);
  Move(0, 0, kDesignWidthTw, kDesignHeightTw);
  Widget()->setWindowIcon(QIcon(QPixmap::fromImage(art::WindowIcon())));
  BuildChromeDesign();
  Pic1.Move(0, 0, kDesignWidthTw, kDesignHeightTw);
  Pic1.SetBackColor(kTableGreen);
  BuildSeatDesign();
  BuildCardAreaDesign();
}

void MainForm::BuildChromeDesign() {
  Skin.SetVisible(false);
  Skin.SetPicture(art::Skin());
  ImgIcon.SetStretch(true);
  lcaption.SetCaption("摞对");
  lcaption.SetFont(FontSpec{"宋体", 10.5, true});
  lcaption.SetForeColor(0x000000FF);
  lcaption.SetBackStyle(0);
  lcaption.SetAutoSize(true);
  LbMove.SetBackStyle(0);
  LbMove.SetCaption("");
  const art::ChromeButton kinds[2] = {art::ChromeButton::kClose, art::ChromeButton::kMinimize};
  platform::ControlArray<Image>* buttons[2] = {&ImgClose, &ImgMin};
  const char* tips[2] = {"关闭", "最小化"};
  for (int b = 0; b < 2; ++b) {
    Image& button = (*buttons[b])[0];
    button.Move(0, 0, 240, 240);
    button.SetMousePointer(platform::kPointerCustom);
    button.SetToolTipText(tips[b]);
    for (int k = 1; k <= 3; ++k) {
      (*buttons[b])[k].SetVisible(false);
      (*buttons[b])[k].SetPicture(art::TitleButton(kinds[b], k));
    }
  }
}

void MainForm::BuildSeatDesign() {
  Picture(Tou[0], QImage(), true);
  TransparentLabel(Nid[0], kLightCyan, 161, 25);
  TransparentLabel(Cash[0], kLightCyan, 161, 17);
  TransparentLabel(Level[0], kLightCyan, 161, 17);
  Level[0].SetFont(FontSpec{"宋体", 9.75, false});
  TransparentLabel(lbl_score[0], kLightCyan, 161, 17);
  lbl_score[0].Move(880, 416);
  TransparentLabel(lbl_sort[0], kLightCyan, 161, 17);
  lbl_sort[0].Move(872, 456);
  for (auto* label : {&Nid[0], &Cash[0], &Level[0], &lbl_score[0], &lbl_sort[0]})
    label->SetCaption("");
  Picture(OK[0], art::ReadyMark(), false);
  OK[0].SetVisible(false);
  Waring[0].Move(0, 0, 78, 67);
  Waring[0].SetVisible(false);
  ucAni_BBQS.ForEach([](int, uikit::UcAniGif& emoticon) {
    emoticon.Move(0, 0, 65, 65);
    emoticon.SetStretch(uikit::kStretchFill);
    emoticon.SetVisible(false);
  });
  AnNiu[0].SetMousePointer(platform::kPointerCustom);
  AnNiu[0].SetStretch(true);
  for (int k = 0; k < 4; ++k) {
    img_vip[k].Move(0, 0, 41, 35);
    img_vip[k].SetStretch(true);
    if (k > 0) img_vip[k].SetVisible(false);
    Speak[k].SetStretch(true);
    Speak[k].SetVisible(false);
  }
  for (int k = 0; k < 3; ++k) {
    Picture_ani[k].SetStretch(true);
    Picture_ani[k].SetVisible(false);
  }
  Timer_ani.SetInterval(1500);
  Timer_ani.SetEnabled(false);
  imgBeishu.SetStretch(true);
  for (int k = 0; k < 3; ++k) {
    lbljipai[k].SetBackStyle(0);
    lbljipai[k].SetAutoSize(true);
    lbljipai[k].SetFont(FontSpec{"宋体", 12, true});
    lbljipai[k].SetCaption("");
    lbljipai[k].SetVisible(false);
  }
  Location.SetBackStyle(0);
  Location.SetForeColor(kLightCyan);
  Location.SetFont(FontSpec{"宋体", 12, false});
  Location.Move(0, 0, 250, 22);
  pic_matchinfo.Move(0, 0, 200, 51);
  pic_matchinfo.SetVisible(false);
  for (int k = 0; k < 3; ++k) {
    TransparentLabel(lbl_matchinfo[k], kLightCyan, 200, 17);
    lbl_matchinfo[k].Move(0, 17 * k);
    lbl_matchinfo[k].SetVisible(false);
  }
  TransparentLabel(lbl_matchtime, kLightCyan, 200, 17);
  Picture(imgLocation, art::BottomBar(), false);
  Picture(Shape2, art::TurnClock(), false);
  imgNum.SetStretch(true);
  Picture(imgDirection, art::TurnArrow(), false);
  imgDirection.SetVisible(false);
  imgTongHuaShun.Move(0, 0, 53, 23);
  imgTongHuaShun.SetVisible(false);
  Picture(imgWatchCards, art::WatchCardsBoard(), false);
  imgWatchCards.SetVisible(false);
  lbWatchCards.Move(0, 0, 25, 25);
  lbWatchCards.SetBackStyle(0);
  lbWatchCards.SetAlignment(2);
  lbWatchCards.SetFont(FontSpec{"宋体", 18, true});
  lbWatchCards.SetForeColor(kOrange);
  lbWatchCards.SetVisible(false);
  shapeWatchCards.Move(0, 0, 57, 25);
  shapeWatchCards.SetBackStyle(1);
  shapeWatchCards.SetBackColor(0x00C0C0C0);
  shapeWatchCards.SetFillStyle(0);
  shapeWatchCards.SetFillColor(0x00C0FFC0);
  shapeWatchCards.SetDrawMode(9);
  shapeWatchCards.SetVisible(false);
}

void MainForm::BuildCardAreaDesign() {
  Picture(imgCardMove, art::CardMove(), false);
  imgCardMove.SetVisible(false);
  imgdedai.SetStretch(true);
  bombPlayer.SetVisible(false);
  // Plays' animations never take the mouse for long: a pointer over one sends it behind.
  bombPlayer.MouseMove = [this](int, int, double, double) { bombPlayer.ZOrder(1); };
  Picture(imgFaPai, art::DealPile(), false);
  imgFaPai.SetVisible(false);
  for (int k = 0; k < 3; ++k) shanImage[k].SetVisible(false);
  trmMovePai.SetInterval(20);
  trmMovePai.SetEnabled(false);
  Time_Img.SetVisible(false);
  Timer1.SetInterval(1);
  Timer1.SetEnabled(false);
  Timer1.OnTimer = [this] { LoadTurnClock(); };
  Operation[0].SetStretch(true);
  Operation[0].SetMousePointer(platform::kPointerCustom);
  for (auto* cards : {&cardImage0, &cardImage1, &cardImage2, &cardImage3}) {
    (*cards)[0].SetStretch(true);
    (*cards)[0].SetVisible(false);
  }
  cardImage0[0].SetMouseIcon(art::CardPointer());
  cardImage0[0].SetMousePointer(platform::kPointerCustom);
  Shape1.SetBackStyle(1);
  Shape1.SetBackColor(kMarkerGrey);
  Shape1.SetDrawMode(kDrawAnd);
  Shape1.Move(0, 0, 0, 0);
  Shape1.SetVisible(false);
  Timerformer.SetInterval(3000);
  Timerformer.SetEnabled(false);
  Picture(imgQxkuang[0], art::WildFrame(), true);
  imgQxkuang[0].SetVisible(false);
  Imgwealth.SetStretch(true);
  lbwealth.SetBackStyle(0);
  lbwealth.SetAlignment(2);
  lbwealth.SetAutoSize(true);
  lbwealth.SetForeColor(kGreen);
  lbwealth.SetFont(FontSpec{"宋体", 9, false});
  for (int k = 0; k < 2; ++k) {
    Sysmsg[k].SetBackColor(kBlack);
    Sysmsg[k].SetForeColor(kLightGreen);
    Sysmsg[k].SetVisible(false);
  }
  Lbchat.SetBackStyle(0);
  Lbchat.SetCaption("");
  Lbchat.SetMousePointer(platform::kPointerCustom);
  Chat.SetVisible(false);
  Chat.SetBackColor(kBlack);
  Chat.SetForeColor(kLightCyan);
  Chat.SetFont(FontSpec{"宋体", 15.75, false});
  Chat.SetMaxLength(100);
  Picture(Bird, art::CornerBird(), true);
  WebBrowser1.SetVisible(false);
  imggong.SetStretch(true);
  imggong.SetVisible(false);  // until a tribute phase names the own seat
  Picture(ImgShuffle, art::ShuffleBar(), false);
  ImgShuffle.SetVisible(false);
  LblShuffle.SetBackStyle(0);
  LblShuffle.SetAlignment(2);
  LblShuffle.SetForeColor(kDarkRed);
  LblShuffle.SetFont(FontSpec{"宋体", 14.25, false});
  LblShuffle.Move(0, 0, ImgShuffle.Width(), ImgShuffle.Height());
  LblShuffle.SetCaption("正在进入游戏.......");
  LblShuffle.SetVisible(false);
  TimerShuffle.SetInterval(1000);
  TimerShuffle.SetEnabled(false);
  WebBrowser2.SetVisible(false);
  for (int k = 0; k < 8; ++k) {
    imggpai[k].SetStretch(true);
    imggpai[k].SetVisible(false);
  }
  for (int k = 0; k < 3; ++k) {
    ImgNumpai[k].SetStretch(true);
    CountLabel(lblNumpai[k]);
  }
  for (int k = 0; k < 5; ++k) Imglxcs[k].SetStretch(true);
  for (int k = 0; k < 4; ++k) CountLabel(lbllxcs[k]);
  moveWord1.SetVisible(false);
}

void MainForm::LoadTurnClock() {
  constexpr int kTurnClockGif = 198;
  Timer1.SetEnabled(false);
  Time_Img.LoadAnimatedGIF_Array(uikit::GetGifResBytes(kTurnClockGif, uikit::kPictureResourceType));
  Time_Img.SetLoops(0);
  imgDirection.ZOrder(0);
  Shape2.ZOrder(0);
  imgNum.ZOrder(0);
}

bool MainForm::LoadGifRes(int number, Image& target) {
  // The numbered pictures never change: each is decoded once for this window.
  auto it = pictures_.find(number);
  if (it == pictures_.end()) {
    platform::Picture picture = uikit::GetGifResPicture(number, uikit::kPictureResourceType);
    if (picture.isNull()) return false;
    it = pictures_.emplace(number, std::move(picture)).first;
  }
  target.SetPicture(it->second);
  return true;
}

void MainForm::AnNiuClick(int index) {
  platform::Image* button = AnNiu.Find(index);
  if (button && button->Click) button->Click();
}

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

void MainForm::SetLocationCaption(const std::string& text) {
  size_t chars = 0;
  for (size_t at = 0; at < text.size(); at += uikit::Utf8CharLength(text.substr(at))) ++chars;
  double size = TableScale().Small() ? 10 : 12;
  if (chars > 10) size -= 2;
  Location.SetFontSize(size);
  Location.SetCaption(text);
}

void MainForm::HideHandMarks() {
  LevelBoard(*this).Hide();
  CardCounts(*this).HideAll();
  FinishingMarks(*this).HideAll();
  TributeDisplay(*this).HideWaiting();
}

void MainForm::ShowInfoCard(int seat) {
  platform::Image* portrait = Tou.Find(seat);
  if (portrait && portrait->MouseMove) portrait->MouseMove(0, 0, 0, 0);
}

void MainForm::BringToFront() {
  SetTopMost(true);
  SetTopMost(false);
}

}  // namespace table
