// The economy's windows off the bet bar: the goods window with its button on the table, the
// VIP panel, and the exchange shop with the jade-exchange button.
#include "economy/economy.h"
#include "economy/hover.h"

namespace economy {
namespace {

constexpr ButtonPictures kBankPictures{600, 601};
constexpr ButtonPictures kJadeExchangePictures{948, 949};

}  // namespace

void Economy::WireShopButtons() {
  table::MainForm& form = ctx_.form;
  form.Bank.Click = [this] { Goods().Toggle(); };
  form.Bank.MouseMove = [this](int, int, double, double) {
    if (st_.bankHover) return;
    st_.bankHover = true;
    LoadPicture(kBankPictures.over, ctx_.form.Bank);
  };
  form.ImgJadeExch.MouseUp = [this](int, int, double, double) { Shop().Toggle(); };
  LightOnHover(form.ImgJadeExch, kJadeExchangePictures);
}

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
  if (shop_) shop_->SetVisible(false);
}

void Economy::ResetTableHover() {
  if (st_.bankHover) {
    LoadPicture(kBankPictures.normal, ctx_.form.Bank);
    st_.bankHover = false;
  }
  PutBackUnlit(ctx_.form.ImgJadeExch, kJadeExchangePictures);
  PutBackUnlit(bar.bt_prizesort, kPrizeListPictures);
}

void Economy::HideVipPanel() { vip_.Close(); }

}  // namespace economy
