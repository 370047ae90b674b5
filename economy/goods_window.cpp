/*
 * Lays out the goods window, fills it a page at a time from the display stacks and reacts to its
 * mouse and timer events. The controls carry the state between events: the window's tag gives the
 * page to redraw, a slot's tag the goods a click describes, and the page label the start for the
 * arrows. The arrows, the goods button and a stored download all end in ShowGoodsPage, which
 * clears the slots before filling them and then selects the first stack through the same path as a
 * click.
 */
#include "economy/goods_window.h"

#include "economy/economy_art.h"
#include "economy/goods_pages.h"
#include "economy/hover.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace economy {
namespace {

using platform::Image;
using platform::Label;

constexpr double kWidthTw = 6525, kHeightTw = 4650;
constexpr double kColumns[] = {32, 94, 156, 217};
constexpr double kRows[] = {51, 123, 194};
constexpr double kStackSize = 48;
constexpr double kFrameMargin = 5;
constexpr int kTimerMs = 50;
constexpr int kStackPlaceholder = 996;
constexpr int kLargePlaceholder = 100;
constexpr ButtonPictures kPagePictures[] = {{972, 973}, {974, 975}};
constexpr ButtonPictures kClosePictures{943, 944};
constexpr ButtonPictures kExchangePictures{1117, 1118};
constexpr platform::Color kWhite = 0x00FFFFFF;
constexpr platform::Color kDescription = 0x00FFFFFE;  // red 254, green 255, blue 255

platform::Picture Gif(int number) {
  return uikit::GetGifResPicture(number, uikit::kPictureResourceType);
}

void StyleLabel(Label& label, double size, bool bold) {
  label.SetBackStyle(0);
  label.SetForeColor(kWhite);
  label.SetAlignment(2);
  label.SetFont(platform::FontSpec{"宋体", size, bold});
}

}  // namespace

GoodsWindow::GoodsWindow(platform::Clock& clock, State& st, platform::Http& http,
                         std::vector<platform::Picture>& pictures, const OperatorPages& pages,
                         platform::Form& owner)
    : Form(platform::ScaleMode::Pixels, &clock),
      iPic1(*this),
      LblNum(*this),
      RTBGoodsDes(*this),
      ImgSelected(*this),
      ImageExchange(*this),
      ImgPage(*this, 2),
      LblshowPage(*this),
      ImgClose(*this),
      Timer1(clock, "goods downloads"),
      st_(st),
      pictures_(pictures),
      pages_(pages),
      owner_(owner),
      downloads_(st, http, pictures) {
  BuildDesign();
  WireEvents();
}

// The window's load.
void GoodsWindow::BuildDesign() {
  SetBorderless(true);
  SetShowInTaskbar(false);
  Move(Left(), Top(), kWidthTw, kHeightTw);
  SetPicture(art::GoodsWindowBackground(static_cast<int>(kWidthTw / platform::kTwipsPerPixel),
                                        static_cast<int>(kHeightTw / platform::kTwipsPerPixel)));

  // 58 pixels: the 48 of a stack plus the margin of 5 on both sides, which ClickStack takes off
  // again when it places the frame.
  ImgSelected.SetPicture(art::SelectionFrame(static_cast<int>(kStackSize + 2 * kFrameMargin)));
  ImgSelected.SetVisible(false);
  ImgSelected.SetTag("");
  RTBGoodsDes.Move(296, 112, 121, 133);
  RTBGoodsDes.SetBackStyle(0);
  RTBGoodsDes.SetText("");
  ImageExchange.Move(368, 244);
  ImageExchange.SetVisible(false);

  iPic1[0].Move(334, 63, kStackSize, kStackSize);
  iPic1[0].SetStretch(true);
  StyleLabel(LblNum[0], 10.5, true);
  LblNum[0].Move(293, 42, 130, 24);
  for (int i = 1; i <= kGoodsSlots; ++i) {
    iPic1.Load(i);
    LblNum.Load(i);
    Image& pic = iPic1[i];
    Label& num = LblNum[i];
    // Slots run row by row, four to a row: slot 6 has column 5 % 4 = 1 and row 5 / 4 = 1, so it
    // sits at 94, 123.
    const double x = kColumns[(i - 1) % 4], y = kRows[(i - 1) / 4];
    pic.Move(x, y, kStackSize, kStackSize);
    pic.SetMousePointer(platform::kPointerCustom);
    StyleLabel(num, 9, false);
    num.Move(x, y + kStackSize, 49, 14);
    num.SetVisible(true);
  }
  for (int i = 0; i <= kGoodsSlots; ++i) {
    iPic1[i].SetVisible(false);
    LblNum[i].SetCaption("");
    iPic1[i].ZOrder(0);
    LblNum[i].ZOrder(0);
  }
  for (int i = 0; i < 2; ++i) {
    ImgPage[i].Move(i == 0 ? 72 : 176, 274);
    ImgPage[i].SetVisible(false);
    LoadPicture(kPagePictures[i].normal, ImgPage[i]);
    ImgPage[i].SetTag("0");
  }
  StyleLabel(LblshowPage, 9, false);
  LblshowPage.Move(135, ImgPage[0].Top(), 37, 20);
  LblshowPage.SetCaption("");
  LblshowPage.SetVisible(false);
  ImgClose.Move(410, 9);
  LoadPicture(kClosePictures.normal, ImgClose);
  ImgClose.SetTag("0");
  LoadPicture(kExchangePictures.normal, ImageExchange);
  ImageExchange.SetTag("0");

  SetVisible(false);
  SetTag("1");
  Timer1.SetInterval(kTimerMs);
  // Enabled while the window is still hidden, so pictures can be fetched before the player first
  // opens it.
  Timer1.SetEnabled(true);
  SetTopMost(true);
}

void GoodsWindow::WireEvents() {
  iPic1.Wire([this](int i, Image& pic) { pic.Click = [this, i] { ClickStack(i); }; });
  LblNum.Wire([this](int i, Label& num) { num.Click = [this, i] { ClickStack(i); }; });
  ImgPage.Wire([this](int i, Image& arrow) {
    arrow.Click = [this, i] { Page(i); };
    LightOnHover(arrow, kPagePictures[i]);
  });
  LightOnHover(ImgClose, kClosePictures);
  LightOnHover(ImageExchange, kExchangePictures);
  ImgClose.Click = [this] { SetVisible(false); };
  ImageExchange.Click = [this] { pages_.OpenPage(kExchangePath); };
  MouseMove = [this](int, int, double, double) { ResetHover(); };
  MouseDown = [this](int button, int, double, double) {
    if (button == platform::kLeftButton) StartWindowDrag();
  };
  // The two results are independent: a tick that reports both redraws the page first and then
  // stops the timer.
  Timer1.OnTimer = [this] {
    const GoodsDownloads::TickResult r = downloads_.Tick();
    if (r.showPage) ShowCurrentPage();
    if (r.stopTimer) Timer1.SetEnabled(false);
  };
}

int16_t GoodsWindow::PageTag() const {
  // stoi throws on text without a leading number and on one too large for an int; both give page
  // 1.
  try {
    return static_cast<int16_t>(std::stoi(Tag()));
  } catch (const std::exception&) {
    return 1;
  }
}

const platform::Picture& GoodsWindow::GoodsPicture(int16_t entry) const {
  // Static, because the caller gets a reference: a local empty picture would be gone by the time
  // it is used.
  static const platform::Picture none;
  if (entry < 1 || static_cast<size_t>(entry) > pictures_.size()) return none;
  return pictures_[static_cast<size_t>(entry - 1)];
}

void GoodsWindow::ShowCurrentPage() {
  int16_t page = PageTag();
  ShowGoodsPage(page);
}

void GoodsWindow::ShowGoodsPage(int16_t& page) {
  for (int i = 0; i <= kGoodsSlots; ++i) {
    iPic1[i].SetPicture({});
    iPic1[i].SetToolTipText("");
    iPic1[i].SetTag("");
    iPic1[i].SetVisible(false);
    LblNum[i].SetCaption("");
  }
  LblshowPage.SetCaption("");
  LblshowPage.SetVisible(false);
  ImgPage[0].SetVisible(false);
  ImgPage[1].SetVisible(false);
  ImgSelected.SetVisible(false);
  ImageExchange.SetVisible(false);
  RTBGoodsDes.SetText("");
  // Forgets which goods the detail area shows. Without this, ClickStack would take the same goods
  // as already shown after a redraw and leave the name and description cleared above blank.
  LblNum[0].SetTag("");

  const GoodsPage shown = DecideGoodsPage(st_.propsStacks.size(), page);
  page = shown.page;
  // With no stacks the window stays cleared and its tag keeps the earlier page, while the caller
  // gets 1 back.
  if (shown.pages == 0) return;
  SetTag(std::to_string(page));
  for (size_t k = 0; k < shown.count; ++k) {
    const PropsEntry& stack = st_.propsStacks[shown.first + k];
    const int16_t g = stack.goodsIndex;
    const int slot = static_cast<int>(k) + 1;
    // Catalogue entries count from 1. A stack whose entry lies outside the catalogue still takes a
    // slot, with its quantity, the placeholder picture and an empty tooltip.
    const bool known = g >= 1 && g <= st_.AllGoodsNum();
    const GoodsInfo* goods = known ? &st_.AllGoods[static_cast<size_t>(g - 1)] : nullptr;
    iPic1[slot].SetPicture(goods && goods->loaded ? GoodsPicture(g) : Gif(kStackPlaceholder));
    LblNum[slot].SetCaption(std::to_string(stack.quantity));
    iPic1[slot].SetToolTipText(goods ? goods->na : "");
    iPic1[slot].SetTag(std::to_string(g));
  }
  LblshowPage.SetCaption(std::to_string(page) + "/" + std::to_string(shown.pages));
  ImgPage[0].SetVisible(true);
  ImgPage[1].SetVisible(true);
  LblshowPage.SetVisible(true);
  // Only the slots filled above have a caption, a quantity of 0 included, so the rest of a short
  // last page stays hidden.
  for (int i = 1; i <= kGoodsSlots; ++i) {
    if (!LblNum[i].Caption().empty()) iPic1[i].SetVisible(true);
  }
  selectOneGoods(1);
}

void GoodsWindow::selectOneGoods(int16_t index) { ClickStack(index); }

void GoodsWindow::ClickStack(int index) {
  // An empty tag marks a slot without a stack; index 0 is the large picture and selects nothing.
  if (index < 1 || index > kGoodsSlots || iPic1[index].Tag().empty()) return;
  const std::string tag = iPic1[index].Tag();
  const int16_t g = static_cast<int16_t>(std::stoi(tag));
  // Skipped when the detail area already shows these goods, as with two stacks of the same entry:
  // only the frame moves.
  if (LblNum[0].Tag() != tag && g >= 1 && g <= st_.AllGoodsNum()) {
    const GoodsInfo& goods = st_.AllGoods[static_cast<size_t>(g - 1)];
    LblNum[0].SetTag(tag);
    LblNum[0].SetCaption(goods.na);
    RTBGoodsDes.SetText(goods.des);
    RTBGoodsDes.SetTextColor(kDescription);
    ImageExchange.SetVisible(goods.exchange != 0);
    iPic1[0].SetPicture(goods.loaded ? GoodsPicture(g) : Gif(kLargePlaceholder));
    iPic1[0].SetVisible(true);
  }
  const Image& pic = iPic1[index];
  ImgSelected.Move(pic.Left() - kFrameMargin, pic.Top() - kFrameMargin);
  ImgSelected.SetVisible(true);
  ImgSelected.ZOrder(1);  // behind the stacks: a click on the selected stack still reaches it
}

void GoodsWindow::Page(int arrow) {
  // The cleared label of an empty window has no "/", so the arrows do nothing then. From "2/3",
  // arrow 1 asks for page 3.
  if (const std::optional<int16_t> to = PageAfterArrow(LblshowPage.Caption(), arrow)) {
    int16_t page = *to;
    ShowGoodsPage(page);
  }
}

void GoodsWindow::ResetHover() {
  for (int i = 0; i < 2; ++i) PutBackUnlit(ImgPage[i], kPagePictures[i]);
  PutBackUnlit(ImgClose, kClosePictures);
  PutBackUnlit(ImageExchange, kExchangePictures);
}

void GoodsWindow::Toggle() {
  if (Visible()) {
    SetVisible(false);
    return;
  }
  // Filled before it is shown, so the player sees the present stacks and not those of the last
  // time.
  ShowCurrentPage();
  // Centred once only; later shows keep the place the player dragged the window to.
  if (!placed_) {
    Move(owner_.Left() + (owner_.Width() - Width()) / 2,
         owner_.Top() + (owner_.Height() - Height()) / 2);
    placed_ = true;
  }
  Show(0, &owner_);
  ZOrder(0);
}

}  // namespace economy
