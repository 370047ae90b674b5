// The economy's windows off the bet bar: the goods window with its button on the table, the
// VIP panel, and the exchange shop with the jade-exchange button.
#include "economy/economy.h"
#include "economy/hover.h"
#include "table/shop_strip.h"

namespace economy {
namespace {

constexpr ButtonPictures kBankPictures{600, 601};
constexpr ButtonPictures kJadeExchangePictures{948, 949};

}  // namespace

// The handlers capture only this and build a ShopStrip of their own when they fire, because the
// local one is gone by then.
void Economy::WireShopButtons() {
  table::ShopStrip strip(ctx_.form);
  strip.OnBankClick([this] { Goods().Toggle(); });
  strip.OnBankHover([this] {
    // The flag lets only the first hover change the picture; ResetTableHover clears it and so arms
    // the next one.
    if (st_.bankHover) return;
    st_.bankHover = true;
    table::ShopStrip(ctx_.form).SetBankPicture(kBankPictures.over);
  });
  strip.OnJadeExchangeRelease([this] { Shop().Toggle(); });
  strip.OnJadeExchangeHover(
      [this] { table::ShopStrip(ctx_.form).LightJadeExchange(kJadeExchangePictures.over); });
}

// Builds the window on the first call and returns the same one afterwards, so a mere query through
// here also creates it.
GoodsWindow& Economy::Goods() {
  if (!goods_) {
    goods_ =
        std::make_unique<GoodsWindow>(ctx_.clock, st_, ctx_.http, goodsPics_, pages_, ctx_.form);
  }
  return *goods_;
}

ExchangeShop& Economy::Shop() {
  if (!shop_) shop_ = std::make_unique<ExchangeShop>(ctx_.clock, pages_, ctx_.form);
  return *shop_;
}

void Economy::HideExchangeShop() {
  // Tests shop_ itself, as Shop() would build the window just to hide it.
  if (shop_) shop_->SetVisible(false);
}

void Economy::ResetTableHover() {
  table::ShopStrip strip(ctx_.form);
  if (st_.bankHover) {
    strip.SetBankPicture(kBankPictures.normal);
    st_.bankHover = false;
  }
  strip.PutBackJadeExchange(kJadeExchangePictures.normal);
  PutBackUnlit(bar.bt_prizesort, kPrizeListPictures);
}

void Economy::HideVipPanel() { vip_.Close(); }

platform::Control& Economy::Panel(table::EconomyPanel which) {
  switch (which) {
    case table::EconomyPanel::kPic_buy:
      return bar.Pic_buy;
    case table::EconomyPanel::kPic_chipinfo:
      return bar.Pic_chipinfo;
    case table::EconomyPanel::kPic_prizesort:
      // This case shares the return below the switch, which also gives a value outside the enum a
      // valid control.
      break;
  }
  return bar.Pic_prizesort;
}

}  // namespace economy
