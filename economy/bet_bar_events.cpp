// The handlers of the bet bar, the purchase panel and the rules panel. Setting a box's text runs
// its check again (only when the text really changes), as typing does.
#include "economy/betting.h"
#include "economy/economy.h"
#include "economy/goods.h"
#include "economy/hover.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"
#include "uikit/number_text.h"
#include "uikit/text_utils.h"

namespace economy {
namespace {

using platform::Image;
using uikit::NumberText;

constexpr int kEscape = 27;
constexpr int kBackspace = 8;
constexpr double kPurchaseLeft = 400, kPurchaseTop = 350;
// The prize-pool digits' area of the bar, in twips; its edges count as inside.
constexpr double kDigitsLeft = 350, kDigitsRight = 2160, kDigitsTop = 100, kDigitsBottom = 360;
constexpr const char* kNoMoneyText = "您的可用金额不足！";

void Load(int number, Image& button) {
  uikit::LoadGifRes(number, uikit::kPictureResourceType, button);
}

}  // namespace

// The handlers capture this, so the Economy must stay at its address for as long as the controls
// can raise events.
void Economy::WireBetBar() {
  BetBarControls& b = bar;
  b.Txt_chip.Change = [this] { BetBoxCheck(); };
  b.Img_reduce_bt.Click = [this] { BetMinus(); };
  b.Img_add_bt.Click = [this] { BetPlus(); };
  b.Img_chip_bt.Click = [this] { ConfirmBet(); };
  b.Img_yan.Click = [this] { ToggleRules(); };
  // Tag "1" marks a rules panel opened by hovering over the digits. BarMouseMove closes a visible
  // panel only when it carries that mark.
  b.Lb_prize.Wire([this](int, platform::Label& digit) {
    digit.MouseMove = [this](int, int, double, double) {
      if (bar.Pic_chipinfo.Visible()) return;
      bar.Pic_chipinfo.SetVisible(true);
      bar.Pic_chipinfo.SetTag("1");
    };
  });
  b.Pic_prize.MouseMove = [this](int, int, double x, double y) { BarMouseMove(x, y); };
  b.Img_buy_bt.Click = [this] { TogglePurchasePanel(); };
  b.Txt_buy_num.Change = [this] { QuantityCheck(); };
  // Any other key is zeroed here; text that reaches the box by other ways still passes
  // QuantityCheck through Change.
  b.Txt_buy_num.KeyPress = [](int& key) {
    if (!(key >= '0' && key <= '9') && key != kBackspace) key = 0;
  };
  b.Img_buy_add_bt.Click = [this] { QuantityPlus100(); };
  b.Img_buy_reduce_bt.Click = [this] { QuantityMinus100(); };
  b.Img_buy_buy_bt.Click = [this] { Buy(); };
  b.Img_buy_close_bt.Click = [this] { bar.Pic_buy.SetVisible(false); };
  b.Pic_buy.KeyDown = [this](int key, int) {
    if (key == kEscape && bar.Pic_buy.Visible()) bar.Pic_buy.SetVisible(false);
  };
  b.Pic_buy.MouseMove = [this](int, int, double, double) { PurchaseMouseMove(); };
  b.Pic_chipinfo.KeyDown = [this](int key, int) {
    if (key == kEscape && bar.Pic_chipinfo.Visible()) bar.Pic_chipinfo.SetVisible(false);
  };

  // Each button lit here is put back by the mouse move of its surroundings, the first four in
  // BarMouseMove and the rest in PurchaseMouseMove. A new button needs its line in both places.
  LightOnHover(b.Img_add_bt, kAddPictures);
  LightOnHover(b.Img_reduce_bt, kReducePictures);
  LightOnHover(b.Img_buy_bt, kBuyPictures);
  LightOnHover(b.Img_yan, kRulesPictures);
  LightOnHover(b.Img_buy_buy_bt, kBuyBuyPictures);
  LightOnHover(b.Img_buy_add_bt, kBuyAddPictures);
  LightOnHover(b.Img_buy_reduce_bt, kBuyReducePictures);
  LightOnHover(b.Img_buy_close_bt, kBuyClosePictures);
  // A confirmed bet keeps its picture until the hand result.
  b.Img_chip_bt.MouseMove = [this](int, int, double, double) {
    Image& chip = bar.Img_chip_bt;
    // Tag "1" is the lit button and "2" a confirmed bet. Lighting only from "0" also keeps
    // repeated mouse moves from loading the picture again.
    if (!chip.Enabled() || chip.Tag() != "0") return;
    chip.SetTag("1");
    Load(kChipPictures.over, chip);
  };
}

// The bet box.

void Economy::BetBoxCheck() {
  const std::string text = bar.Txt_chip.Text();
  // The room's maximum is applied before the amount owned. With 20 owned and a maximum of 99, "25"
  // becomes "20" and reports reachedOwned; with 150 owned, "200" becomes "99" and does not.
  const BetBoxResult r = CheckBetText(text, Owned(), MaxBet());
  if (r.reachedOwned && Price() > 0) OpenPurchasePanel();
  // A changed text runs this check a second time. That pass finds the text settled ("20" stays
  // "20"), so the recursion ends there.
  if (r.text != text) bar.Txt_chip.SetText(r.text);
}

void Economy::BetMinus() {
  const double v = BoxValue(bar.Txt_chip.Text());
  // The bet stops at 1; an empty box counts as 0 and is left alone.
  if (v > 1) bar.Txt_chip.SetText(NumberText(v - 1));
}

void Economy::BetPlus() {
  // With 20 owned and a maximum of 99, a press at 19 writes 20, which already counts as reaching
  // the amount owned, so the box's check may open the purchase panel.
  const double v = BoxValue(bar.Txt_chip.Text());
  // At the maximum the box reads one more for a moment; its check takes it back.
  if (v <= MaxBet()) bar.Txt_chip.SetText(NumberText(v + 1));
}

void Economy::ConfirmBet() {
  const int32_t max = MaxBet();
  const double v = BoxValue(bar.Txt_chip.Text());
  // The box is checked only when its text changes, while the maximum and the amount owned can
  // change without it, so both are tested again before sending. An empty box reads 0 and sends
  // nothing.
  if (!(v > 0 && v <= max && v <= Owned())) return;
  const int32_t bet = static_cast<int32_t>(v);
  SendChipCmd(kChipBet, kCigaretteId, bet);
  Image& chip = bar.Img_chip_bt;
  chip.SetEnabled(false);
  Load(kChipConfirmedPicture, chip);
  // Neither hover handler touches tag "2": the button lights only from "0", and BarMouseMove puts
  // it back only from "1".
  chip.SetTag("2");
  // The saved bet is held to 16 bits: a bet of 40,000 is sent in full but saved as 32,767.
  economy::SaveChip(UserInfoPath(), ctx_.others.cards.custom[0].name,
                    static_cast<int16_t>(std::min<int32_t>(bet, INT16_MAX)));
}

// The rules panel.

void Economy::ToggleRules() {
  platform::PictureBox& rules = bar.Pic_chipinfo;
  if (rules.Visible()) {
    rules.SetVisible(false);
    return;
  }
  bar.lb_chipinfo.SetCaption(BetBarControls::RulesText());
  rules.SetVisible(true);
  rules.ZOrder(0);
}

void Economy::BarMouseMove(double x, double y) {
  platform::PictureBox& rules = bar.Pic_chipinfo;
  const bool overDigits = x >= kDigitsLeft && x <= kDigitsRight && y >= kDigitsTop &&
                          y <= kDigitsBottom;
  if (!overDigits) {
    // A panel without the hover mark stays open when the mouse leaves the digits.
    if (rules.Tag() == "1" && rules.Visible()) rules.SetVisible(false);
  } else if (!rules.Visible()) {
    rules.SetVisible(true);
    rules.SetTag("1");
  }
  PutBackUnlit(bar.Img_add_bt, kAddPictures);
  PutBackUnlit(bar.Img_reduce_bt, kReducePictures);
  PutBackUnlit(bar.Img_buy_bt, kBuyPictures);
  PutBackUnlit(bar.Img_yan, kRulesPictures);
  // The test for "1" keeps the picture of a confirmed bet, whose tag is "2".
  if (bar.Img_chip_bt.Tag() == "1") PutBackUnlit(bar.Img_chip_bt, kChipPictures);
}

// The purchase panel.

void Economy::OpenPurchasePanel() {
  bar.Pic_buy.Move(kPurchaseLeft, kPurchaseTop);
  bar.Pic_buy.SetVisible(true);
  bar.Lb_buy_all.SetCaption("");
  bar.Txt_buy_num.SetText("1");
  // When the box already read "1", setting it raises no Change, and the total blanked above would
  // stay empty without this call.
  RefreshPurchaseLabels();
}

void Economy::TogglePurchasePanel() {
  if (bar.Pic_buy.Visible()) {
    bar.Pic_buy.SetVisible(false);
    return;
  }
  if (Price() <= 0) return;  // no cigarettes in the catalogue
  OpenPurchasePanel();
}

void Economy::RefreshPurchaseLabels() {
  bar.Lb_buy_all.SetCaption("合计：" +
                            NumberText(BoxValue(bar.Txt_buy_num.Text()) * Price()));
  // The room's base stake is held back only when the gold covers it: 500 gold with a base of 200
  // shows 300, but 100 gold shows 100.
  const double gold = Gold(), roombase = ctx_.others.tournament.roombase;
  bar.Lb_buy_my.SetCaption("可用金额：" + NumberText(gold >= roombase ? gold - roombase : gold) +
                           "金");
}

void Economy::QuantityCheck() {
  const std::string text = bar.Txt_buy_num.Text();
  // During a hand the quantity shares the limit with what is already ordered: with a limit of 10
  // and 8 ordered, "5" becomes "2". Outside a hand an emptied box becomes "1".
  const std::string t = CheckQuantityText(text, st_.inHandForShop, st_.g_buy_smoke_num,
                                          PurchaseLimit(Money(), Price()));
  if (t != text) bar.Txt_buy_num.SetText(t);
  RefreshPurchaseLabels();
}

void Economy::QuantityPlus100() {
  // The step goes to a multiple of 100, not by a flat 100: 1 gives 100 and 250 gives 300, before
  // the limit applies.
  bar.Txt_buy_num.SetText(economy::QuantityPlus100(bar.Txt_buy_num.Text(), st_.inHandForShop,
                                                   st_.g_buy_smoke_num,
                                                   PurchaseLimit(Money(), Price())));
  // At the limit the text may not change and no Change follows, so the labels are refreshed here.
  RefreshPurchaseLabels();
}

void Economy::QuantityMinus100() {
  // Unlike the plus button, this takes off a flat 100: 250 gives 150, 100 gives 1, and anything
  // below 100 stays.
  bar.Txt_buy_num.SetText(economy::QuantityMinus100(bar.Txt_buy_num.Text()));
  RefreshPurchaseLabels();
}

void Economy::Buy() {
  const double money = Money();
  const int32_t price = Price();
  // Outside a hand the result goes out at once as sendNow; during a hand it joins the order as
  // addToOrder. When the hand's order is already full both are 0 and nothing happens.
  const PurchaseResult r = DecidePurchase(money, price, st_.inHandForShop, st_.g_buy_smoke_num,
                                          BoxValue(bar.Txt_buy_num.Text()));
  if (r.refused) {
    AddSysMsg(ctx_.log, kNoMoneyText);
    return;
  }
  if (r.sendNow > 0) {
    bar.Txt_buy_num.SetText(r.boxText);
    SendChipCmd(kChipBuy, kCigaretteId, r.sendNow);
    const double left = money - static_cast<double>(price) * r.sendNow;
    // Written after the box's text, whose check would otherwise refresh this label over it.
    // PurchaseLimit rounds to the nearest count, so 97 of money at a price of 10 allows 10; left
    // is then -3 and the label is kept.
    if (left > 0) bar.Lb_buy_my.SetCaption("可用金额：" + NumberText(left) + "金");
  } else if (r.addToOrder > 0) {
    st_.g_buy_smoke_num += r.addToOrder;
    st_.smokeOrderPending = true;
    // The message gives the hand's whole order, not this press: 3 ordered before and 2 now reads
    // 5.
    AddSysMsg(ctx_.log, "您提交购买" + std::to_string(st_.g_buy_smoke_num) +
                            "根香烟的订单，游戏结束时交易生效！");
  }
}

void Economy::PurchaseMouseMove() {
  PutBackUnlit(bar.Img_buy_buy_bt, kBuyBuyPictures);
  PutBackUnlit(bar.Img_buy_add_bt, kBuyAddPictures);
  PutBackUnlit(bar.Img_buy_reduce_bt, kBuyReducePictures);
  PutBackUnlit(bar.Img_buy_close_bt, kBuyClosePictures);
  for (int i = 1; i <= 2; ++i) {
    // Pictures lie three apart, so the two buttons use base + 3 and base + 6; the same number
    // fills both places of the pair.
    const int normal = kRechargePictureBase + 3 * i;
    PutBackUnlit(bar.img_chzhi[i], {normal, normal});
  }
}

}  // namespace economy
