#include "economy/vip.h"

#include "table/seat_panel.h"

namespace economy {
namespace {

using platform::Image;

constexpr int kVipLevelPictureBase = 965;  // + level
constexpr ButtonPictures kBuyVipPictures{912, 913};
constexpr ButtonPictures kVipClosePictures{918, 919};

void ShowInFront(Image& image, int picture) {
  LoadPicture(picture, image);
  image.SetVisible(true);
  image.ZOrder(0);
}

}  // namespace

VipPanel::VipPanel(table::MainForm& form, BetBarControls& bar, const dispatch::State& dispatch,
                   const OperatorPages& pages)
    : form_(form), bar_(bar), dispatch_(dispatch), pages_(pages) {
  table::OnVipBadgeClick(form_, [this](int seat) { Open(seat); });
  form_.img_vipclose.Click = [this] { Close(); };
  form_.img_vipshow.MouseMove = [this](int, int, double, double) {
    ShowInFront(form_.img_buyvip, kBuyVipPictures.normal);
    ShowInFront(form_.img_vipclose, kVipClosePictures.normal);
  };
  form_.img_buyvip.Click = [this] { BuyVip(); };
  form_.img_buyvip.MouseMove = [this](int, int, double, double) {
    if (form_.img_buyvip.Visible()) LoadPicture(kBuyVipPictures.over, form_.img_buyvip);
  };
  form_.img_buyvip.MouseUp = [this](int, int, double, double) {
    LoadPicture(kBuyVipPictures.normal, form_.img_buyvip);
  };
  form_.img_vipclose.MouseMove = [this](int, int, double, double) {
    if (form_.img_vipclose.Visible()) LoadPicture(kVipClosePictures.over, form_.img_vipclose);
  };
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
  ShowInFront(form_.img_vipshow, kVipLevelPictureBase + level);
  ShowInFront(form_.img_buyvip, kBuyVipPictures.normal);
  ShowInFront(form_.img_vipclose, kVipClosePictures.normal);
}

void VipPanel::Close() {
  form_.img_vipshow.SetVisible(false);
  form_.img_buyvip.SetVisible(false);
  form_.img_vipclose.SetVisible(false);
}

void VipPanel::BuyVip() {
  if (!pages_.HasUser()) return;
  LoadPicture(kBuyVipPictures.over, form_.img_buyvip);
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
