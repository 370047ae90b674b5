// First half of the start-up layout: seat panels, button row and the single controls around
// them. The steps run in a fixed order because each bringing to the front decides what ends up
// on top.
#include "table/main_form.h"
#include "table/seat_layout.h"
#include "uikit/pic_ids.h"

namespace table {

namespace {

void Place(platform::Control& c, table::Point p) { c.Move(p.left, p.top); }
void Place(platform::Control& c, Rect r) { c.Move(r.left, r.top, r.width, r.height); }

}  // namespace

void MainForm::ArrangeSeatPanels() {
  const Scale s = scale_;
  const SeatPanelLayout p = ComputeSeatPanels(s);

  state_.freeLeave = true;
  imgBeishu.SetVisible(false);
  for (int k = 1; k <= 2; ++k) Waring.Load(k);

  for (int k = 0; k < 3; ++k) {
    Place(Picture_ani[k], p.pictureAni);
    Picture_ani[k].ZOrder(0);
    Picture_ani[k].SetVisible(false);
  }
  Timer_ani.SetEnabled(false);
  state_.aniPlaying = false;

  Place(Tou[0], p.tou[0]);
  Tou[0].ZOrder(0);
  for (int k = 1; k <= 3; ++k) {
    Tou.Load(k);
    Tou[k].SetWidth(p.tou[k].width);
    Tou[k].SetHeight(p.tou[k].height);
    Tou[k].SetVisible(true);
    Tou[k].ZOrder(0);
  }
  for (int k = 1; k <= 3; ++k) Place(Tou[k], table::Point{p.tou[k].left, p.tou[k].top});

  // VIP badges and their animation counters (the counters live with the badges' owner).
  for (int k = 0; k < 4; ++k) {
    Place(img_vip[k], p.imgVip[k]);
    img_vip[k].SetVisible(false);
  }

  for (auto [image, rect] :
       {std::pair{&img_vipshow, p.imgVipShow}, std::pair{&img_buyvip, p.imgBuyVip},
        std::pair{&img_vipclose, p.imgVipClose}}) {
    Place(*image, rect);
    image->SetVisible(false);
  }

  Place(ImgJadeExch, p.imgJadeExch);
  ImgJadeExch.SetTag("0");
  ImgJadeExch.SetVisible(true);
  LoadGifRes(948, ImgJadeExch);
  Place(ImgJadeTask, p.imgJadeTask);
  ImgJadeTask.SetTag("0");
  ImgJadeTask.SetVisible(false);
  ImgJadeTask.ZOrder(0);

  Place(Location, p.location);
  Location.ZOrder(0);

  // Button row: the buttons take the size of their pictures (stretching off).
  for (int k = 1; k <= 8; ++k) {
    AnNiu.Load(k);
    AnNiu[k].SetVisible(true);
    AnNiu[k].ZOrder(0);
  }
  for (int k = 0; k <= 8; ++k) {
    AnNiu[k].SetStretch(false);
    AnNiu[k].ZOrder(0);
  }
  for (int k = 0; k <= 8; ++k) {
    state_.AnNiuUsed[k] = false;
    state_.AnNiuHover[k] = false;
    const Size design = ButtonRowDesignSize(k);
    AnNiu[k].SetWidth(design.width * s.x);
    AnNiu[k].SetHeight(design.height * s.y);
    LoadGifRes(uikit::PicNumber(picIds_.MainButtonPicId[ButtonRowPictureIndex(k)]), AnNiu[k]);
  }
  state_.AnNiuUsed[2] = true;
  const auto row = ComputeButtonRow(s);
  for (int k = 0; k <= 8; ++k) Place(AnNiu[k], row[k]);

  state_.seat3RowLow = false;

  for (int k = 1; k <= 3; ++k) {
    for (auto* labels : {&Nid, &Cash, &Level, &lbl_score, &lbl_sort}) {
      labels->Load(k);
      (*labels)[k].SetVisible(true);
    }
    if (p.smallLabelPt > 0) {
      for (auto* labels : {&Cash, &Level, &lbl_score, &lbl_sort})
        (*labels)[k].SetFontSize(p.smallLabelPt);
    }
  }
  if (p.smallLabelPt > 0) Level[0].SetFontSize(p.smallLabelPt);

  for (int k = 0; k < 3; ++k) lbl_matchinfo[k].SetCaption("");

  for (int k = 0; k < 4; ++k) {
    Place(Nid[k], p.nid[k]);
    Place(Cash[k], p.cash[k]);
    Place(Level[k], p.level[k]);
  }

  Place(imgword1, p.imgWord1);
  imgword1.SetTag("0");
  LoadGifRes(992, imgword1);
  Place(imgword2, p.imgWord2);
  imgword2.SetTag("0");
  LoadGifRes(996, imgword2);

  Place(imgLocation, p.imgLocation);
  if (p.imgLocationPicture) LoadGifRes(p.imgLocationPicture, imgLocation);

  for (int k = 1; k <= 3; ++k) {
    OK.Load(k);
    OK[k].SetVisible(false);
  }
  for (int k = 0; k < 4; ++k) Place(OK[k], p.ok[k]);

  Place(Shape2, p.shape2);
  Shape2.SetVisible(false);
  imgNum.Move(Shape2.Left(), Shape2.Top(), Shape2.Width(), Shape2.Height());
  imgNum.SetVisible(false);
  imgDirection.SetVisible(false);

  Place(imgTongHuaShun, p.imgTongHuaShun);
  imgTongHuaShun.SetTag("0");

  shapeWatchCards.SetVisible(false);

  for (int k = 0; k < 4; ++k) {
    Speak[k].SetWidth(p.speakSize.width);
    Speak[k].SetHeight(p.speakSize.height);
  }
  for (int k = 1; k <= 3; ++k) {
    Place(Speak[k], p.speak[k]);
    Speak[k].SetVisible(false);
  }

  imgword1.ZOrder(0);
  imgword2.ZOrder(0);

  state_.propExitPending = false;
  state_.resultMode = 0;

  if (p.bankScaled) {
    Bank.SetWidth(Bank.Width() * s.x);
    Bank.SetHeight(Bank.Height() * s.y);
  }
  Place(Bank, p.bank);
  Bank.SetStretch(false);
  LoadGifRes(600, Bank);

  for (int k = 0; k <= 2; ++k) Waring[k].SetVisible(false);

  lbl_matchtime.SetCaption("");
  lbl_matchtime.SetVisible(false);
}

}  // namespace table
