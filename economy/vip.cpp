#include "economy/vip.h"

#include "table/seat_panel.h"
#include "table/shop_strip.h"

namespace economy {
namespace {

using platform::Image;

constexpr int kVipLevelPictureBase = 965;  // + level
constexpr ButtonPictures kBuyVipPictures{912, 913};
constexpr ButtonPictures kVipClosePictures{918, 919};

}  // namespace

VipPanel::VipPanel(table::MainForm& form, BetBarControls& bar, const dispatch::State& dispatch,
                   const OperatorPages& pages)
    : form_(form), bar_(bar), dispatch_(dispatch), pages_(pages) {
  table::OnVipBadgeClick(form_, [this](int seat) { Open(seat); });
  table::ShopStrip strip(form_);
  strip.OnVipCloseClick([this] { Close(); });
  strip.OnVipPanelHover([this] {
    table::ShopStrip(form_).ShowVipButtons(kBuyVipPictures.normal, kVipClosePictures.normal);
  });
  strip.OnBuyVipClick([this] { BuyVip(); });
  strip.OnBuyVipHover([this] { table::ShopStrip(form_).LightBuyVip(kBuyVipPictures.over); });
  strip.OnBuyVipRelease(
      [this] { table::ShopStrip(form_).SetBuyVipPicture(kBuyVipPictures.normal); });
  strip.OnVipCloseHover([this] { table::ShopStrip(form_).LightVipClose(kVipClosePictures.over); });
  bar_.img_chzhi.Wire([this](int i, Image& button) {
    button.Click = [this, i] { RechargeClick(i); };
    button.MouseMove = [&button, i](int, int, double, double) {
      if (button.Tag() == "1") return;
      button.SetTag("1");
      LoadPicture(kRechargePictureBase + 1 + 3 * i, button);
    };
  });
}

void VipPanel::Open(int seat) {
  if (seat < 0 || seat > 3) return;
  const int16_t level = dispatch_.Detail[static_cast<size_t>(seat)].vip;
  if (level < 1 || level > 6) return;
  table::ShopStrip strip(form_);
  strip.ShowVipLevel(kVipLevelPictureBase + level);
  strip.ShowVipButtons(kBuyVipPictures.normal, kVipClosePictures.normal);
}

void VipPanel::Close() { table::ShopStrip(form_).HideVipPanel(); }

void VipPanel::BuyVip() {
  if (!pages_.HasUser()) return;
  table::ShopStrip(form_).SetBuyVipPicture(kBuyVipPictures.over);
  pages_.OpenRecharge();
}

void VipPanel::RechargeClick(int index) {
  Image& button = bar_.img_chzhi[index];
  if (button.Tag() == "2" || (index != 1 && index != 2)) return;
  button.SetTag("2");
  LoadPicture(kRechargePictureBase + 2 + 3 * index, button);
  const OperatorLinks& links = pages_.Links();
  pages_.OpenPage(index == 1 ? links.payLogPath : links.onlinePayPath);
}

}  // namespace economy
