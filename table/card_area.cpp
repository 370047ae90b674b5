// Second half of the start-up layout: action buttons, the four seats' card elements, the
// tribute and count badges, the ticker and the chat box. Everything a hand shows starts hidden.
#include "table/card_area_layout.h"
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

  SizeTo(imgCardMove, c.imgCardMove);
  imgCardMove.SetStretch(c.imgCardMoveStretch);
  imgCardMove.SetVisible(false);

  Place(Shape2, c.shape2);
  Shape2.SetVisible(false);
  imgNum.Move(Shape2.Left(), Shape2.Top(), Shape2.Width(), Shape2.Height());
  imgNum.SetVisible(false);
  imgDirection.SetVisible(false);

  imgWatchCards.SetVisible(false);
  lbWatchCards.SetVisible(false);
  shapeWatchCards.SetVisible(false);

  Place(imgTongHuaShun, c.imgTongHuaShun);
  imgTongHuaShun.SetTag("0");
  imgTongHuaShun.SetVisible(false);

  // Action buttons.
  Place(Operation[0], c.operation0);
  for (int i = 1; i <= 7; ++i) Operation.Load(i);
  for (int i = 0; i <= 7; ++i) {
    Operation[i].SetStretch(i < 3);
    if (i < 3) SizeTo(Operation[i], c.playButton);
  }
  LoadGifRes(uikit::PicNumber(picIds_.PlayButtonPicId[0]), Operation[0]);
  for (int i = 0; i <= 7; ++i) {
    state_.opButtonLit[i] = false;
    if (i == 1 || i == 2) {
      LoadGifRes(uikit::PicNumber(picIds_.PlayButtonPicId[3 * i]), Operation[i]);
    } else if (i >= 3) {
      LoadGifRes(uikit::PicNumber(picIds_.SortButtonPicId[2 * (i - 3)]), Operation[i]);
    }
    if (i > 0) Place(Operation[i], OperationPlace(c, i, Operation[i].Height()));
    Operation[i].SetEnabled(false);
    Operation[i].SetVisible(false);
  }

  Place(imgdedai, c.imgDedai);
  imgdedai.SetVisible(false);

  // 136 card elements, created once; each hand only moves and shows them.
  platform::ControlArray<platform::Image>* seats[4] = {&cardImage0, &cardImage1, &cardImage2,
                                                       &cardImage3};
  for (int k = 1; k <= 33; ++k)
    for (auto* seat : seats) seat->Load(k);
  for (auto* seat : seats) {
    for (int k = 0; k <= 33; ++k) {
      SizeTo((*seat)[k], c.card);
      (*seat)[k].SetVisible(false);
    }
  }

  SizeTo(imgQxkuang[0], c.wildFrame);
  for (int k = 1; k <= 3; ++k) {
    imgQxkuang.Load(k);
    imgQxkuang[k].SetVisible(false);
    SizeTo(imgQxkuang[k], c.wildFrame);
  }

  Place(Imgwealth, c.imgWealth);
  lbwealth.SetFontSize(c.lbWealthPt);
  Place(lbwealth, c.lbWealth);
  Imgwealth.ZOrder(0);
  Imgwealth.SetVisible(false);
  lbwealth.ZOrder(0);
  lbwealth.SetVisible(false);

  Place(imgBeishu, c.imgBeishu);

  for (int k = 0; k < 2; ++k) Place(Sysmsg[k], c.sysmsg[k]);
  Place(Lbchat, c.lbChat);
  for (int k = 0; k < 2; ++k) {
    Place(sc_chat[k], c.scChat[k]);
    LoadGifRes(c.scChatPicture[k], sc_chat[k]);
  }
  sc_chat[0].ZOrder(0);
  sc_chat[1].ZOrder(0);
  Lbchat.ZOrder(0);
  for (int k = 0; k < 2; ++k) Sysmsg[k].SetVisible(true);

  platform::FontSpec font = Font();
  font.size = 10;
  SetFont(font);

  Place(Chat, c.chat);
  Chat.SetVisible(true);

  Place(Bird, c.bird);
  Bird.ZOrder(0);
  Place(WebBrowser1, c.webBrowser1);

  cards_.ForgetSeatWealth();

  SizeTo(imggong, c.imggong);

  for (int k = 0; k < 8; ++k) {
    SizeTo(imggpai[k], c.imggpaiSize);
    imggpai[k].SetVisible(false);
    Place(imggpai[k], c.imggpai[k]);
  }

  for (int i = 0; i < 3; ++i) {
    SizeTo(ImgNumpai[i], {c.imgNumpai[i].width, c.imgNumpai[i].height});
    ImgNumpai[i].SetVisible(false);
    SizeTo(lblNumpai[i], {c.lblNumpai[i].width, c.lblNumpai[i].height});
    lblNumpai[i].SetFontSize(c.countLabelPt);
    lblNumpai[i].SetVisible(false);
  }
  for (int i = 0; i < 5; ++i) {
    SizeTo(Imglxcs[i], {c.imglxcs[i].width, c.imglxcs[i].height});
    Imglxcs[i].SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) {
    SizeTo(lbllxcs[i], {c.lbllxcs[i].width, c.lbllxcs[i].height});
    lbllxcs[i].SetFontSize(c.countLabelPt);
    lbllxcs[i].SetVisible(false);
  }

  Place(Speak[0], c.speak0);

  for (int i = 0; i < 3; ++i) {
    Place(ImgNumpai[i], c.imgNumpai[i]);
    LoadGifRes(803, ImgNumpai[i]);
    Place(lblNumpai[i], c.lblNumpai[i]);
  }
  for (int i = 0; i < 4; ++i) {
    Place(Imglxcs[i], c.imglxcs[i]);
    Place(lbllxcs[i], c.lbllxcs[i]);
  }
}

}  // namespace table
