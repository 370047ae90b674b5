// First half of the start-up layout: seat panels, button row and the single controls around
// them. The steps run in a fixed order because each bringing to the front decides what ends up
// on top.
#include "table/controls.h"
#include "table/main_form.h"
#include "table/seat_layout.h"
#include "table/table_animation.h"
#include "uikit/pic_ids.h"

namespace table {

namespace {

void Place(platform::Control& c, table::Point p) { c.Move(p.left, p.top); }
void Place(platform::Control& c, Rect r) { c.Move(r.left, r.top, r.width, r.height); }

}  // namespace

void MainForm::ArrangeSeatPanels() {
  const Scale s = scale_;
  const SeatPanelLayout p = ComputeSeatPanels(s);

  ui_->imgBeishu.SetVisible(false);
  for (int k = 1; k <= 2; ++k) ui_->Waring.Load(k);

  for (int k = 0; k < 3; ++k) {
    Place(ui_->Picture_ani[k], p.pictureAni);
    ui_->Picture_ani[k].ZOrder(0);
  }
  TableAnimation(*this).Stop();

  Place(ui_->Tou[0], p.tou[0]);
  ui_->Tou[0].ZOrder(0);
  for (int k = 1; k <= 3; ++k) {
    ui_->Tou.Load(k);
    ui_->Tou[k].SetWidth(p.tou[k].width);
    ui_->Tou[k].SetHeight(p.tou[k].height);
    ui_->Tou[k].SetVisible(true);
    ui_->Tou[k].ZOrder(0);
  }
  for (int k = 1; k <= 3; ++k) Place(ui_->Tou[k], table::Point{p.tou[k].left, p.tou[k].top});

  // VIP badges and their animation counters (the counters live with the badges' owner).
  for (int k = 0; k < 4; ++k) {
    Place(ui_->img_vip[k], p.imgVip[k]);
    ui_->img_vip[k].SetVisible(false);
  }

  for (auto [image, rect] :
       {std::pair{&ui_->img_vipshow, p.imgVipShow}, std::pair{&ui_->img_buyvip, p.imgBuyVip},
        std::pair{&ui_->img_vipclose, p.imgVipClose}}) {
    Place(*image, rect);
    image->SetVisible(false);
  }

  Place(ui_->ImgJadeExch, p.imgJadeExch);
  ui_->ImgJadeExch.SetTag("0");
  ui_->ImgJadeExch.SetVisible(true);
  LoadGifRes(948, ui_->ImgJadeExch);
  Place(ui_->ImgJadeTask, p.imgJadeTask);
  ui_->ImgJadeTask.SetTag("0");
  ui_->ImgJadeTask.SetVisible(false);
  ui_->ImgJadeTask.ZOrder(0);

  Place(ui_->Location, p.location);
  ui_->Location.ZOrder(0);

  // Button row: the buttons take the size of their pictures (stretching off).
  for (int k = 1; k <= 8; ++k) {
    ui_->AnNiu.Load(k);
    ui_->AnNiu[k].SetVisible(true);
    ui_->AnNiu[k].ZOrder(0);
  }
  for (int k = 0; k <= 8; ++k) {
    ui_->AnNiu[k].SetStretch(false);
    ui_->AnNiu[k].ZOrder(0);
  }
  for (int k = 0; k <= 8; ++k) {
    state_.AnNiuUsed[k] = false;
    state_.AnNiuHover[k] = false;
    const Size design = ButtonRowDesignSize(k);
    ui_->AnNiu[k].SetWidth(design.width * s.x);
    ui_->AnNiu[k].SetHeight(design.height * s.y);
    LoadGifRes(uikit::PicNumber(picIds_.MainButtonPicId[ButtonRowPictureIndex(k)]), ui_->AnNiu[k]);
  }
  StateSteps(state_).LockStartButton();
  const auto row = ComputeButtonRow(s);
  for (int k = 0; k <= 8; ++k) Place(ui_->AnNiu[k], row[k]);

  for (int k = 1; k <= 3; ++k) {
    for (auto* labels : {&ui_->Nid, &ui_->Cash, &ui_->Level, &ui_->lbl_score, &ui_->lbl_sort}) {
      labels->Load(k);
      (*labels)[k].SetVisible(true);
    }
    if (p.smallLabelPt > 0) {
      for (auto* labels : {&ui_->Cash, &ui_->Level, &ui_->lbl_score, &ui_->lbl_sort})
        (*labels)[k].SetFontSize(p.smallLabelPt);
    }
  }
  if (p.smallLabelPt > 0) ui_->Level[0].SetFontSize(p.smallLabelPt);

  for (int k = 0; k < 3; ++k) ui_->lbl_matchinfo[k].SetCaption("");

  for (int k = 0; k < 4; ++k) {
    Place(ui_->Nid[k], p.nid[k]);
    Place(ui_->Cash[k], p.cash[k]);
    Place(ui_->Level[k], p.level[k]);
  }

  Place(ui_->imgword1, p.imgWord1);
  ui_->imgword1.SetTag("0");
  LoadGifRes(992, ui_->imgword1);
  Place(ui_->imgword2, p.imgWord2);
  ui_->imgword2.SetTag("0");
  LoadGifRes(996, ui_->imgword2);

  Place(ui_->imgLocation, p.imgLocation);
  if (p.imgLocationPicture) LoadGifRes(p.imgLocationPicture, ui_->imgLocation);

  for (int k = 1; k <= 3; ++k) {
    ui_->OK.Load(k);
    ui_->OK[k].SetVisible(false);
  }
  for (int k = 0; k < 4; ++k) Place(ui_->OK[k], p.ok[k]);

  // The turn clock, which its design shows, hidden before the window first shows.
  Place(ui_->Shape2, p.shape2);
  ui_->Shape2.SetVisible(false);
  ui_->imgNum.Move(ui_->Shape2.Left(), ui_->Shape2.Top(), ui_->Shape2.Width(),
                   ui_->Shape2.Height());
  ui_->imgNum.SetVisible(false);
  ui_->imgDirection.SetVisible(false);

  for (int k = 0; k < 4; ++k) {
    ui_->Speak[k].SetWidth(p.speakSize.width);
    ui_->Speak[k].SetHeight(p.speakSize.height);
  }
  for (int k = 1; k <= 3; ++k) {
    Place(ui_->Speak[k], p.speak[k]);
    ui_->Speak[k].SetVisible(false);
  }

  ui_->imgword1.ZOrder(0);
  ui_->imgword2.ZOrder(0);

  if (p.bankScaled) {
    ui_->Bank.SetWidth(ui_->Bank.Width() * s.x);
    ui_->Bank.SetHeight(ui_->Bank.Height() * s.y);
  }
  Place(ui_->Bank, p.bank);
  ui_->Bank.SetStretch(false);
  LoadGifRes(600, ui_->Bank);

  for (int k = 0; k <= 2; ++k) ui_->Waring[k].SetVisible(false);

  ui_->lbl_matchtime.SetCaption("");
  ui_->lbl_matchtime.SetVisible(false);
}

}  // namespace table
