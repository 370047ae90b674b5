#pragma once
// The VIP panel on the table (the level's picture, the buy-VIP and close buttons), the jade
// buttons and the props bank button. Pictures are numbers of the picture catalogue; a failed
// load leaves a picture as it was.
#include <functional>

#include "table/main_form.h"

namespace table {

class ShopStrip {
 public:
  explicit ShopStrip(MainForm& form) : form_(form) {}

  // Each of the panel's pictures is shown in front.
  void ShowVipLevel(int picture);
  void ShowVipButtons(int buyPicture, int closePicture);
  void HideVipPanel();
  void SetBuyVipPicture(int picture);
  // The picture under the mouse, only while the button is shown.
  void LightBuyVip(int picture);
  void LightVipClose(int picture);

  void OnVipPanelHover(std::function<void()> handler);
  void OnBuyVipClick(std::function<void()> handler);
  void OnBuyVipHover(std::function<void()> handler);
  void OnBuyVipRelease(std::function<void()> handler);
  void OnVipCloseClick(std::function<void()> handler);
  void OnVipCloseHover(std::function<void()> handler);

  // The jade-exchange button keeps its light in its tag: "1" lit, "0" normal.
  void LightJadeExchange(int picture);  // once, until put back
  void PutBackJadeExchange(int picture);
  void OnJadeExchangeRelease(std::function<void()> handler);
  void OnJadeExchangeHover(std::function<void()> handler);

  void ShowBankButton();  // shown, in front
  // Enabled and shown in front, unless it already is both.
  void OfferBankButton();
  void SetBankPicture(int picture);
  void OnBankClick(std::function<void()> handler);
  void OnBankHover(std::function<void()> handler);

 private:
  MainForm& form_;
};

}  // namespace table
