#include "economy/bet_bar.h"

#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace economy {
namespace {

using platform::FontSpec;
using platform::Image;

constexpr platform::Color kGreen = 0x0000FF00;
constexpr platform::Color kBlack = 0x00000000;
constexpr platform::Color kWhite = 0x00FFFFFF;
constexpr platform::Color kYellow = 0x0000FFFF;
constexpr platform::Color kPanelBack = 0x00203040;

void Load(int number, platform::PictureHolder& target) {
  uikit::LoadGifRes(number, uikit::kPictureResourceType, target);
}

void Button(Image& button, double left, double top, double width, double height) {
  button.SetStretch(true);
  button.Move(left, top, width, height);
  button.SetMousePointer(platform::kPointerCustom);
}

void Reset(Image& button, ButtonPictures pictures) {
  button.SetTag("0");
  Load(pictures.normal, button);
}

void PanelLabel(platform::Label& label, double left, double top) {
  label.Move(left, top, 3735, 375);
  label.SetBackStyle(0);
  label.SetAlignment(2);
  label.SetForeColor(kYellow);
  label.SetFont(FontSpec{"宋体", 12, true});
}

}  // namespace

const char* const kChipRules[5] = {
    "1.系统默认下注为1支香烟，玩家可以更改默认下注数，下局生效；",
    "2.最小房间最高下注为每局99支香烟，较大房间最高下注为每局499支香烟；",
    "3.下注后在该局牌局胜利后可抽奖，抽奖次数为该局下注数；",
    "4.抽奖可以获得金币、翡翠，最高可获得百万翡翠大奖！",
    "5.每支香烟价值：南方200金币，北方300金币。",
};

BetBarControls::BetBarControls(platform::Container& Pic1)
    : Pic_prize(Pic1, platform::ScaleMode::Twips),
      Img_yan(Pic_prize),
      Lb_prize(Pic_prize, 12),
      Img_reduce_bt(Pic_prize),
      Txt_chip(Pic_prize),
      Img_add_bt(Pic_prize),
      Img_chip_bt(Pic_prize),
      Lb_mysmoke(Pic_prize),
      Img_buy_bt(Pic_prize),
      Pic_buy(Pic1, platform::ScaleMode::Twips),
      Img_buy_reduce_bt(Pic_buy),
      Txt_buy_num(Pic_buy),
      Img_buy_add_bt(Pic_buy),
      Lb_buy_all(Pic_buy),
      Lb_buy_my(Pic_buy),
      Img_buy_buy_bt(Pic_buy),
      Img_buy_close_bt(Pic_buy),
      img_chzhi(Pic_buy, 3),
      Pic_chipinfo(Pic1, platform::ScaleMode::Twips),
      lb_chipinfo(Pic_chipinfo),
      APNG_prize(Pic1),
      APNG_prizenum(Pic1),
      bt_prizesort(Pic1),
      Pic_prizesort(Pic1) {
  Pic_prize.SetBackColor(kBlack);
  Pic_prize.SetVisible(false);
  Button(Img_yan, 2400, 10, 420, 450);
  for (int i = 0; i < 12; ++i) {
    platform::Label& digit = Lb_prize[i];
    digit.Move(350 + 150 * i, 100, 375, 255);
    digit.SetBackStyle(0);
    digit.SetForeColor(kGreen);
    digit.SetFont(FontSpec{"MS Sans Serif", 12, true});
    digit.SetVisible(false);
  }
  Button(Img_reduce_bt, 3390, 120, 285, 285);
  Txt_chip.Move(3800, 120, 375, 225);
  Txt_chip.SetBackColor(kBlack);
  Txt_chip.SetForeColor(kGreen);
  Txt_chip.SetBorderStyle(0);
  Txt_chip.SetFont(FontSpec{"MS Sans Serif", 9.75, false});
  Button(Img_add_bt, 4300, 120, 285, 285);
  Button(Img_chip_bt, 4680, 50, 705, 375);
  Lb_mysmoke.Move(6000, 120, 1095, 255);
  Lb_mysmoke.SetBackStyle(0);
  Lb_mysmoke.SetAlignment(2);
  Lb_mysmoke.SetForeColor(kGreen);
  Lb_mysmoke.SetFont(FontSpec{"MS Sans Serif", 12, false});
  Button(Img_buy_bt, 7480, 50, 360, 390);

  Pic_buy.SetBackColor(kPanelBack);
  Pic_buy.SetBorderStyle(1);
  Pic_buy.SetVisible(false);
  Button(Img_buy_reduce_bt, 1440, 600, 465, 465);
  Txt_buy_num.Move(1930, 600, 1515, 465);
  Txt_buy_num.SetBorderStyle(0);
  Txt_buy_num.SetFont(FontSpec{"MS Sans Serif", 18, true});
  Button(Img_buy_add_bt, 3480, 600, 465, 465);
  PanelLabel(Lb_buy_all, 720, 1080);
  PanelLabel(Lb_buy_my, 720, 1440);
  Button(Img_buy_buy_bt, 2050, 1920, 1200, 540);
  Button(Img_buy_close_bt, 4630, 150, 465, 465);
  Load(kBuyClosePictures.normal, Img_buy_close_bt);
  img_chzhi[0].SetVisible(false);  // the buttons are 1 and 2
  for (int i = 1; i <= 2; ++i) Button(img_chzhi[i], i == 1 ? 720 : 3150, 2760, 1425, 945);

  // The rules panel shows its five lines as text on a plain background.
  Pic_chipinfo.SetBackColor(kPanelBack);
  Pic_chipinfo.SetBorderStyle(1);
  Pic_chipinfo.SetVisible(false);
  lb_chipinfo.SetBackStyle(0);
  lb_chipinfo.SetForeColor(kWhite);
  lb_chipinfo.SetWordWrap(true);
  lb_chipinfo.SetFont(FontSpec{"宋体", 12, false});

  APNG_prize.SetVisible(false);
  APNG_prizenum[0].SetVisible(false);
  bt_prizesort.SetStretch(false);
  bt_prizesort.SetVisible(false);
  Pic_prizesort.SetVisible(false);
}

std::string BetBarControls::RulesText() {
  std::string text = kChipRules[0];
  for (int i = 1; i < 5; ++i) text += std::string("\r\n") + kChipRules[i];
  return text;
}

void BetBarControls::Layout(table::Scale s) {
  Pic_buy.Move(400, 350, 353, 297);
  Pic_buy.SetVisible(false);
  Pic_prize.Move(104, 655, 528, 33);
  Pic_prize.SetVisible(true);
  Img_chip_bt.Move(4680, 50, 705, 375);
  for (int i = 0; i < 12; ++i) {
    Lb_prize[i].Move(350 + 150 * i, 100);
    Lb_prize[i].SetVisible(false);
  }
  for (int i = 1; i <= 2; ++i) {
    img_chzhi[i].SetTag("0");
    Load(kRechargePictureBase + 3 * i, img_chzhi[i]);
  }
  Reset(Img_add_bt, kAddPictures);
  Reset(Img_reduce_bt, kReducePictures);
  Reset(Img_chip_bt, kChipPictures);
  Reset(Img_buy_bt, kBuyPictures);
  Reset(Img_buy_buy_bt, kBuyBuyPictures);
  Reset(Img_buy_add_bt, kBuyAddPictures);
  Reset(Img_buy_reduce_bt, kBuyReducePictures);
  Img_buy_close_bt.SetTag("0");  // keeps the picture it has
  Txt_chip.SetHeight(225);
  Txt_chip.SetLeft(3800);
  Txt_buy_num.SetText("");
  Lb_buy_all.SetCaption("");
  Lb_buy_my.SetCaption("");
  Lb_mysmoke.SetCaption("");
  Txt_chip.SetText("");

  APNG_prize.Move(200 * s.x, 280 * s.y, 603, 115);
  APNG_prize.LoadAnimation(kLotteryBannerPicture, 0, 0, 1, 3);
  APNG_prize.Pause();
  APNG_prize.SetVisible(false);
  APNG_prize.ZOrder(1);
  for (int i = 0; i < kLotteryDigits; ++i) {
    if (!APNG_prizenum.Contains(i)) APNG_prizenum.Load(i);
    uikit::Apng& digit = APNG_prizenum[i];
    digit.LoadAnimation(kLotteryDigitsPicture, 0, 0, 1, 10);
    digit.Move(APNG_prize.Left() + (140 + 40 * i) * s.x, APNG_prize.Top() + 35 * s.y, 38, 53);
    digit.ZOrder(0);
    digit.Pause();
    digit.SetVisible(false);
  }

  Reset(Img_yan, kRulesPictures);
  Pic_chipinfo.Move(253 * s.x, 135 * s.y, 520 * s.x, 484 * s.y);
  Pic_chipinfo.SetVisible(false);
  lb_chipinfo.Move(240 * s.x, 1200 * s.y, 6255 * s.x, 3975 * s.y);

  bt_prizesort.SetTag("0");
  Load(kPrizeListPictures.normal, bt_prizesort);
  Pic_prizesort.Move(150 * s.x, 200 * s.y, 717 * s.x, 293 * s.y);
  Pic_prizesort.SetVisible(false);
  lb_chipinfo.SetCaption(RulesText());
  bt_prizesort.Move(3 * s.x, 590 * s.y);
  bt_prizesort.SetVisible(true);
  bt_prizesort.ZOrder(0);
}

}  // namespace economy
