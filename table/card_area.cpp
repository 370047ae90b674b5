// Second half of the start-up layout: action buttons and the straight-flush button, the four
// seats' card elements, the watch-cards board, the tribute and count badges, the ticker and the
// chat box. Everything a hand shows starts hidden.
#include "table/card_area_layout.h"
#include "table/controls.h"
#include "table/main_form.h"
#include "uikit/pic_ids.h"

namespace table {

namespace {

void Place(platform::Control& c, table::Point p) { c.Move(p.left, p.top); }
void Place(platform::Control& c, Rect r) { c.Move(r.left, r.top, r.width, r.height); }
void SizeTo(platform::Control& c, Size z) {
  c.SetWidth(z.width);
  c.SetHeight(z.height);
}

}  // namespace

void MainForm::ArrangeCardArea() {
  const Scale s = scale_;
  const CardAreaLayout c = ComputeCardArea(s);

  SizeTo(ui_->imgCardMove, c.imgCardMove);
  ui_->imgCardMove.SetStretch(c.imgCardMoveStretch);
  ui_->imgCardMove.SetVisible(false);

  ui_->imgWatchCards.SetVisible(false);
  ui_->lbWatchCards.SetVisible(false);
  ui_->shapeWatchCards.SetVisible(false);

  Place(ui_->imgTongHuaShun, c.imgTongHuaShun);
  ui_->imgTongHuaShun.SetTag("0");
  ui_->imgTongHuaShun.SetVisible(false);

  // Action buttons.
  Place(ui_->Operation[0], c.operation0);
  for (int i = 1; i <= 7; ++i) ui_->Operation.Load(i);
  for (int i = 0; i <= 7; ++i) {
    ui_->Operation[i].SetStretch(i < 3);
    if (i < 3) SizeTo(ui_->Operation[i], c.playButton);
  }
  LoadGifRes(uikit::PicNumber(picIds_.PlayButtonPicId[0]), ui_->Operation[0]);
  for (int i = 0; i <= 7; ++i) {
    state_.opButtonLit[i] = false;
    if (i == 1 || i == 2) {
      LoadGifRes(uikit::PicNumber(picIds_.PlayButtonPicId[3 * i]), ui_->Operation[i]);
    } else if (i >= 3) {
      LoadGifRes(uikit::PicNumber(picIds_.SortButtonPicId[2 * (i - 3)]), ui_->Operation[i]);
    }
    if (i > 0) Place(ui_->Operation[i], OperationPlace(c, i, ui_->Operation[i].Height()));
    ui_->Operation[i].SetEnabled(false);
    ui_->Operation[i].SetVisible(false);
  }

  Place(ui_->imgdedai, c.imgDedai);
  ui_->imgdedai.SetVisible(false);

  // 136 card elements, created once; each hand only moves and shows them.
  platform::ControlArray<platform::Image>* seats[4] = {&ui_->cardImage0, &ui_->cardImage1,
                                                       &ui_->cardImage2, &ui_->cardImage3};
  for (int k = 1; k <= 33; ++k)
    for (auto* seat : seats) seat->Load(k);
  for (auto* seat : seats) {
    for (int k = 0; k <= 33; ++k) {
      SizeTo((*seat)[k], c.card);
      (*seat)[k].SetVisible(false);
    }
  }

  SizeTo(ui_->imgQxkuang[0], c.wildFrame);
  for (int k = 1; k <= 3; ++k) {
    ui_->imgQxkuang.Load(k);
    ui_->imgQxkuang[k].SetVisible(false);
    SizeTo(ui_->imgQxkuang[k], c.wildFrame);
  }

  Place(ui_->Imgwealth, c.imgWealth);
  ui_->lbwealth.SetFontSize(c.lbWealthPt);
  Place(ui_->lbwealth, c.lbWealth);
  ui_->Imgwealth.ZOrder(0);
  ui_->Imgwealth.SetVisible(false);
  ui_->lbwealth.ZOrder(0);
  ui_->lbwealth.SetVisible(false);

  Place(ui_->imgBeishu, c.imgBeishu);

  for (int k = 0; k < 2; ++k) Place(ui_->Sysmsg[k], c.sysmsg[k]);
  Place(ui_->Lbchat, c.lbChat);
  for (int k = 0; k < 2; ++k) {
    Place(ui_->sc_chat[k], c.scChat[k]);
    LoadGifRes(c.scChatPicture[k], ui_->sc_chat[k]);
  }
  ui_->sc_chat[0].ZOrder(0);
  ui_->sc_chat[1].ZOrder(0);
  ui_->Lbchat.ZOrder(0);
  for (int k = 0; k < 2; ++k) ui_->Sysmsg[k].SetVisible(true);

  platform::FontSpec font = Font();
  font.size = 10;
  SetFont(font);

  Place(ui_->Chat, c.chat);
  ui_->Chat.SetVisible(true);

  Place(ui_->Bird, c.bird);
  ui_->Bird.ZOrder(0);
  Place(ui_->WebBrowser1, c.webBrowser1);

  SizeTo(ui_->imggong, c.imggong);

  for (int k = 0; k < 8; ++k) {
    SizeTo(ui_->imggpai[k], c.imggpaiSize);
    ui_->imggpai[k].SetVisible(false);
    Place(ui_->imggpai[k], c.imggpai[k]);
  }

  for (int i = 0; i < 3; ++i) {
    SizeTo(ui_->ImgNumpai[i], {c.imgNumpai[i].width, c.imgNumpai[i].height});
    ui_->ImgNumpai[i].SetVisible(false);
    SizeTo(ui_->lblNumpai[i], {c.lblNumpai[i].width, c.lblNumpai[i].height});
    ui_->lblNumpai[i].SetFontSize(c.countLabelPt);
    ui_->lblNumpai[i].SetVisible(false);
  }
  for (int i = 0; i < 5; ++i) {
    SizeTo(ui_->Imglxcs[i], {c.imglxcs[i].width, c.imglxcs[i].height});
    ui_->Imglxcs[i].SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) {
    SizeTo(ui_->lbllxcs[i], {c.lbllxcs[i].width, c.lbllxcs[i].height});
    ui_->lbllxcs[i].SetFontSize(c.countLabelPt);
    ui_->lbllxcs[i].SetVisible(false);
  }

  Place(ui_->Speak[0], c.speak0);

  for (int i = 0; i < 3; ++i) {
    Place(ui_->ImgNumpai[i], c.imgNumpai[i]);
    LoadGifRes(803, ui_->ImgNumpai[i]);
    Place(ui_->lblNumpai[i], c.lblNumpai[i]);
  }
  for (int i = 0; i < 4; ++i) {
    Place(ui_->Imglxcs[i], c.imglxcs[i]);
    Place(ui_->lbllxcs[i], c.lbllxcs[i]);
  }
}

}  // namespace table
