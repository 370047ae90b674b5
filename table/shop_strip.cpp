#include "table/shop_strip.h"

#include "table/controls.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace table {
namespace {

using platform::Image;

void Load(int picture, Image& image) {
  uikit::LoadGifRes(picture, uikit::kPictureResourceType, image);
}

void ShowInFront(Image& image, int picture) {
  Load(picture, image);
  image.SetVisible(true);
  image.ZOrder(0);
}

void LoadWhenShown(Image& image, int picture) {
  if (image.Visible()) Load(picture, image);
}

platform::MouseHandler AnyMouse(std::function<void()> handler) {
  return [handler = std::move(handler)](int, int, double, double) { handler(); };
}

}  // namespace

void ShopStrip::ShowVipLevel(int picture) { ShowInFront(Ui(form_).img_vipshow, picture); }

void ShopStrip::ShowVipButtons(int buyPicture, int closePicture) {
  ShowInFront(Ui(form_).img_buyvip, buyPicture);
  ShowInFront(Ui(form_).img_vipclose, closePicture);
}

void ShopStrip::HideVipPanel() {
  Ui(form_).img_vipshow.SetVisible(false);
  Ui(form_).img_buyvip.SetVisible(false);
  Ui(form_).img_vipclose.SetVisible(false);
}

void ShopStrip::SetBuyVipPicture(int picture) { Load(picture, Ui(form_).img_buyvip); }

void ShopStrip::LightBuyVip(int picture) { LoadWhenShown(Ui(form_).img_buyvip, picture); }

void ShopStrip::LightVipClose(int picture) { LoadWhenShown(Ui(form_).img_vipclose, picture); }

void ShopStrip::OnVipPanelHover(std::function<void()> handler) {
  Ui(form_).img_vipshow.MouseMove = AnyMouse(std::move(handler));
}

void ShopStrip::OnBuyVipClick(std::function<void()> handler) {
  Ui(form_).img_buyvip.Click = std::move(handler);
}

void ShopStrip::OnBuyVipHover(std::function<void()> handler) {
  Ui(form_).img_buyvip.MouseMove = AnyMouse(std::move(handler));
}

void ShopStrip::OnBuyVipRelease(std::function<void()> handler) {
  Ui(form_).img_buyvip.MouseUp = AnyMouse(std::move(handler));
}

void ShopStrip::OnVipCloseClick(std::function<void()> handler) {
  Ui(form_).img_vipclose.Click = std::move(handler);
}

void ShopStrip::OnVipCloseHover(std::function<void()> handler) {
  Ui(form_).img_vipclose.MouseMove = AnyMouse(std::move(handler));
}

void ShopStrip::LightJadeExchange(int picture) {
  Image& button = Ui(form_).ImgJadeExch;
  if (button.Tag() == "1") return;
  button.SetTag("1");
  Load(picture, button);
}

void ShopStrip::PutBackJadeExchange(int picture) {
  Image& button = Ui(form_).ImgJadeExch;
  if (button.Tag() == "0") return;
  button.SetTag("0");
  Load(picture, button);
}

void ShopStrip::OnJadeExchangeRelease(std::function<void()> handler) {
  Ui(form_).ImgJadeExch.MouseUp = AnyMouse(std::move(handler));
}

void ShopStrip::OnJadeExchangeHover(std::function<void()> handler) {
  Ui(form_).ImgJadeExch.MouseMove = AnyMouse(std::move(handler));
}

void ShopStrip::ShowBankButton() {
  Image& bank = Ui(form_).Bank;
  bank.SetVisible(true);
  bank.ZOrder(0);
}

void ShopStrip::OfferBankButton() {
  Image& bank = Ui(form_).Bank;
  if (bank.Visible() && bank.Enabled()) return;
  bank.SetEnabled(true);
  ShowBankButton();
}

void ShopStrip::SetBankPicture(int picture) { Load(picture, Ui(form_).Bank); }

void ShopStrip::OnBankClick(std::function<void()> handler) {
  Ui(form_).Bank.Click = std::move(handler);
}

void ShopStrip::OnBankHover(std::function<void()> handler) {
  Ui(form_).Bank.MouseMove = AnyMouse(std::move(handler));
}

}  // namespace table
