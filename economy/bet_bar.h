#pragma once
// The economy's controls on the table picture Pic1 (pixels): the bet bar Pic_prize with the
// prize-pool digits, the bet box and its buttons; the purchase panel Pic_buy; the rules panel
// Pic_chipinfo; and the lottery and big-prize controls, which the bar's reset places and hides.
// The bar and the panels place their own children in twips.
#include "economy/hover.h"
#include "economy/lottery.h"
#include "platform/forms.h"
#include "table/geometry.h"
#include "uikit/sprite_sheet.h"

namespace economy {

constexpr ButtonPictures kAddPictures{980, 981};
constexpr ButtonPictures kReducePictures{982, 983};
constexpr ButtonPictures kChipPictures{984, 985};
constexpr int kChipConfirmedPicture = 986;
constexpr ButtonPictures kBuyPictures{976, 977};
constexpr ButtonPictures kRulesPictures{963, 962};
constexpr ButtonPictures kBuyBuyPictures{988, 989};
constexpr ButtonPictures kBuyAddPictures{1105, 1106};
constexpr ButtonPictures kBuyReducePictures{1103, 1104};
constexpr ButtonPictures kBuyClosePictures{1107, 1108};
constexpr int kRechargePictureBase = 1015;  // + 3 x index
constexpr ButtonPictures kPrizeListPictures{964, 965};
constexpr int kLotteryBannerPicture = 1026;
constexpr int kLotteryDigitsPicture = 1025;

// The five lines of the betting rules.
extern const char* const kChipRules[5];

struct BetBarControls {
  explicit BetBarControls(platform::Container& Pic1);

  // Places and resets every control, as the bar's reset does (the caller resets the state).
  void Layout(table::Scale scale);
  // The five rule lines, joined by line breaks.
  static std::string RulesText();

  // The bet bar.
  platform::PictureBox Pic_prize;
  platform::Image Img_yan;                           // rules button
  platform::ControlArray<platform::Label> Lb_prize;  // the pool's twelve characters
  platform::Image Img_reduce_bt;
  platform::TextBox Txt_chip;  // the bet per hand
  platform::Image Img_add_bt;
  platform::Image Img_chip_bt;  // confirms the bet; tag "2" once confirmed for this hand
  platform::Label Lb_mysmoke;   // cigarettes owned
  platform::Image Img_buy_bt;   // opens and closes the purchase panel

  // The purchase panel.
  platform::PictureBox Pic_buy;
  platform::Image Img_buy_reduce_bt;
  platform::TextBox Txt_buy_num;  // the quantity
  platform::Image Img_buy_add_bt;
  platform::Label Lb_buy_all;  // the total price
  platform::Label Lb_buy_my;   // the money available
  platform::Image Img_buy_buy_bt;
  platform::Image Img_buy_close_bt;
  platform::ControlArray<platform::Image> img_chzhi;  // the recharge buttons 1 and 2

  // The rules panel.
  platform::PictureBox Pic_chipinfo;
  platform::Label lb_chipinfo;

  // The lottery draw and its digits, and the big-prize list button and panel: placed and hidden
  // here, filled by the displays after a hand.
  uikit::Apng APNG_prize;
  platform::ControlArray<uikit::Apng> APNG_prizenum;
  platform::Image bt_prizesort;
  platform::PictureBox Pic_prizesort;
};

}  // namespace economy
