/*
 * Builds the prize window, pages through the fixed catalogue and lights the buttons under the
 * mouse. The constructor sizes element 0 of each control array, and InitExchangeForm then loads
 * slots 1 to 8 and places them from those sizes, so that order must stay. The arrows change
 * exchangePage and call ShowExchangePage, which refills the slots. Toggle only shows or hides the
 * window, so its state lasts between showings.
 */
#include "economy/exchange_shop.h"

#include "economy/economy_art.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace economy {
namespace {

using platform::Image;
using platform::Label;

constexpr double kWidthTw = 7800, kHeightTw = 7260;
constexpr double kFrameTw = 1500;                              // the template frame, w = h
constexpr double kTitleHeightTw = 240, kDetailHeightTw = 450;  // two detail lines
constexpr double kArrowTw = 330;  // the page bar's arrows, over its picture
constexpr ButtonPictures kExchangePictures{1030, 1031};
constexpr ButtonPictures kBuyVipPictures{910, 911};
constexpr ButtonPictures kClosePictures{918, 919};
constexpr ButtonPictures kBarPictures{1100, 1100};
constexpr int kBarUpPicture = 1101, kBarDownPicture = 1102;
constexpr platform::Color kWhite = 0x00FFFFFF;
constexpr platform::Color kGreen = 0x0000FF00;

// The layout is in twips and the painted pictures are in pixels; the cast drops any fraction of a
// pixel.
int Px(double twips) { return static_cast<int>(twips / platform::kTwipsPerPixel); }

void StyleTitle(Label& label, double size, platform::Color colour) {
  label.SetAlignment(2);
  label.SetFontSize(size);
  label.SetForeColor(colour);
}

}  // namespace

// pages and owner are kept as references, so both must outlive the window.
ExchangeShop::ExchangeShop(platform::Clock& clock, const OperatorPages& pages,
                           platform::Form& owner)
    : Form(platform::ScaleMode::Twips, &clock),
      imglist(*this),
      exchangelist(*this),
      title1(*this),
      title2(*this),
      scroll(*this),
      pageUp(*this),
      pageDown(*this),
      exchange(*this),
      img_buyvip(*this),
      Image_Close(*this),
      page(*this),
      pages_(pages),
      owner_(owner) {
  // The window's design.
  SetBorderless(true);
  SetShowInTaskbar(false);
  Move(Left(), Top(), kWidthTw, kHeightTw);
  SetPicture(art::ExchangeShopBackground(Px(kWidthTw), Px(kHeightTw)));
  imglist[0].SetStretch(true);
  imglist[0].SetPicture(art::ExchangeSlotFrame(Px(kFrameTw)));
  // InitExchangeForm reads the slot size back from this template, so it has to be set before that
  // call.
  imglist[0].Move(0, 0, kFrameTw, kFrameTw);
  exchangelist[0].SetStretch(true);
  title1[0].Move(0, 0, kFrameTw, kTitleHeightTw);
  title2[0].Move(0, 0, kFrameTw, kDetailHeightTw);
  title1[0].SetBackStyle(0);
  title2[0].SetBackStyle(0);
  LoadPicture(kBarPictures.normal, scroll);
  pageUp.Move(0, 0, kArrowTw, kArrowTw);
  pageDown.Move(0, 0, kArrowTw, kArrowTw);
  page.SetBackStyle(0);
  page.SetAutoSize(true);
  page.SetFont(platform::FontSpec{"宋体", 15, true});
  page.SetForeColor(kWhite);
  page.SetCaption("0/0");
  LoadPicture(kClosePictures.normal, Image_Close);
  Image_Close.Move(kWidthTw - Image_Close.Width() - 150, 150);
  for (Image* button : {&scroll, &exchange, &img_buyvip, &Image_Close}) button->SetTag("0");
  pageUp.SetTag("0");
  pageDown.SetTag("0");
  SetVisible(false);

  InitExchangeForm();
  WireEvents();
}

void ExchangeShop::InitExchangeForm() {
  SetTopMost(true);
  const double w = imglist[0].Width(), h = imglist[0].Height();
  imglist[0].SetVisible(false);
  title1[0].SetCaption("");
  title2[0].SetCaption("");
  // The prize picture is 1500 - 240 = 1260 a side; the offset of 120 given to each slot's picture
  // below centres it in its frame.
  exchangelist[0].Move(0, 0, w - 240, h - 240);
  for (int s = 1; s <= kExchangeSlots; ++s) {
    // Four slots to a row. Slot 6 has col 1 and row 1, so left = 1650 + 675 = 2325 and top = 2325
    // + 1050 = 3375. The fourth column ends at 675 + 3 * 1650 + 1500 = 7125, which leaves the same
    // 675 on the right.
    const int col = (s - 1) % 4, row = (s - 1) / 4;
    const double left = col * (w + 150) + 675, top = row * (h + 825) + 1050;
    imglist.Load(s);
    imglist[s].Move(left, top, w, h);
    imglist[s].SetVisible(true);
    // ZOrder(1) sends the frame behind and ZOrder(0) brings the prize and its labels forward;
    // otherwise the frame could cover the prize that lies inside it.
    imglist[s].ZOrder(1);
    exchangelist.Load(s);
    exchangelist[s].Move(left + 120, top + 120);
    exchangelist[s].SetVisible(true);
    exchangelist[s].ZOrder(0);
    title1.Load(s);
    // Centres the label under the frame. Both are 1500 wide, so the shift is 0 until one of the
    // widths changes.
    title1[s].Move(left + (w - title1[0].Width()) / 2, top + h);
    StyleTitle(title1[s], 10, kWhite);
    title1[s].SetVisible(true);
    title1[s].ZOrder(0);
    title2.Load(s);
    title2[s].Move(left + (w - title2[0].Width()) / 2, top + h + title1[0].Height() + 30);
    StyleTitle(title2[s], 9, kGreen);
    title2[s].SetVisible(true);
    title2[s].ZOrder(0);
  }
  scroll.Move(2640, 5580);
  scroll.ZOrder(1);
  pageDown.Move(4230, 5650);
  pageUp.Move(2650, 5650);
  // The arrows lie over the bar's picture, so they must be in front of it to receive the mouse.
  pageDown.ZOrder(0);
  pageUp.ZOrder(0);
  page.Move(scroll.Left() + static_cast<int>(scroll.Width()) / 2 - 220, pageUp.Top() + 140);
  page.SetCaption(std::to_string(exchangePage) + "/" + std::to_string(exchangePageCount));
  page.ZOrder(0);
  // Left is 7800 - 1500 - 450 = 5850 and top is 7260 - 450 - 600 = 6210, which mirrors the buy-VIP
  // button's margin of 450 on the other side.
  exchange.Move(kWidthTw - 1500 - 450, kHeightTw - 450 - 600, 1500, 450);
  exchange.SetStretch(true);
  exchange.ZOrder(0);
  LoadPicture(kExchangePictures.normal, exchange);
  img_buyvip.Move(450, kHeightTw - 450 - 600, 1500, 450);
  img_buyvip.SetStretch(true);
  img_buyvip.ZOrder(0);
  LoadPicture(kBuyVipPictures.normal, img_buyvip);
  // LoadExchangeList: the catalogue is the fixed table.
  exchangePage = 1;
  ShowExchangePage(1);
}

void ExchangeShop::WireEvents() {
  pageDown.Click = [this] {
    // With 20 prizes at 8 a page there are 19 / 8 + 1 = 3 pages; a press on the last one does
    // nothing, so the page never leaves 1 to 3 here.
    if (exchangePage >= exchangePageCount) return;
    ++exchangePage;
    ShowExchangePage(exchangePage);
  };
  pageUp.Click = [this] {
    if (exchangePage <= 1) return;
    --exchangePage;
    ShowExchangePage(exchangePage);
  };
  // The handler ignores its button argument, so a press of any mouse button opens the page.
  exchange.MouseDown = [this](int, int, double, double) { pages_.OpenPage(kExchangePath); };
  img_buyvip.MouseDown = [this](int, int, double, double) {
    // Without a user the press has no effect at all, not even on the picture.
    if (!pages_.HasUser()) return;
    LoadPicture(kBuyVipPictures.over, img_buyvip);
    pages_.OpenRecharge();
  };
  Image_Close.Click = [this] { SetVisible(false); };
  LightOnHover(exchange, kExchangePictures);
  LightOnHover(img_buyvip, kBuyVipPictures);
  LightOnHover(Image_Close, kClosePictures);
  LightOnHover(scroll, kBarPictures);
  pageUp.MouseMove = [this](int, int, double, double) { LightPageBar(pageUp, kBarUpPicture); };
  pageDown.MouseMove = [this](int, int, double, double) {
    LightPageBar(pageDown, kBarDownPicture);
  };

  // A press of any button on the background drags the window.
  MouseDown = [this](int, int, double, double) { StartWindowDrag(); };
  MouseMove = [this](int, int, double, double) { ResetHover(); };
}

// An arrow's lit look is a different picture of the whole bar, so lighting one arrow replaces the
// look of the other.
void ExchangeShop::LightPageBar(Image& arrow, int picture) {
  arrow.SetTag("1");
  LoadPicture(picture, scroll);
}

void ExchangeShop::ResetHover() {
  PutBackUnlit(exchange, kExchangePictures);
  PutBackUnlit(img_buyvip, kBuyVipPictures);
  PutBackUnlit(Image_Close, kClosePictures);
  PutBackUnlit(scroll, kBarPictures);
  // The arrows have only their tags to reset, since the picture that shows them lit belongs to
  // scroll.
  pageUp.SetTag("0");
  pageDown.SetTag("0");
}

// The caption is written from exchangePage and not from p, so callers set exchangePage first; a
// differing p would show one page under another's number.
void ExchangeShop::ShowExchangePage(int16_t p) {
  // Empties all eight slots first: page 3 fills only four, and the rest would keep the prizes of
  // the page before.
  for (int s = 1; s <= kExchangeSlots; ++s) {
    title1[s].SetCaption("");
    title2[s].SetCaption("");
    exchangelist[s].SetPicture({});
  }
  const ExchangeSlice slice = ExchangePageEntries(p);
  for (int k = 0; k < slice.count; ++k) {
    const ExchangeItem& item = ExchangeCatalogue()[static_cast<size_t>(slice.first + k)];
    // Slots count from 1, as element 0 is the template. On page 2, k = 0 puts entry 8 into slot 1.
    LoadPicture(item.picId, exchangelist[k + 1]);
    title1[k + 1].SetCaption(item.lines[0]);
    title2[k + 1].SetCaption(ExchangeDetailText(item));
  }
  page.SetCaption(std::to_string(exchangePage) + "/" + std::to_string(exchangePageCount));
}

void ExchangeShop::Toggle() {
  if (Visible()) {
    SetVisible(false);
    return;
  }
  // Centres anew at each showing, so a position the user dragged it to is not kept. An owner at
  // 300 and 12000 wide gives 300 + (12000 - 7800) / 2 = 2400.
  Move(owner_.Left() + (owner_.Width() - Width()) / 2,
       owner_.Top() + (owner_.Height() - Height()) / 2);
  Show(0, &owner_);
}

}  // namespace economy
