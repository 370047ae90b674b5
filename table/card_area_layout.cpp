#include "table/card_area_layout.h"

namespace table {

CardAreaLayout ComputeCardArea(Scale s) {
  const bool small = s.Small();
  CardAreaLayout c;
  c.imgCardMove = s.Sized(80, 108);
  c.imgCardMoveStretch = s.x != 1.0;
  c.imgTongHuaShun = s.At(970, 492);

  c.operation0 = s.At(400, 470);
  c.playButton = s.Sized(60, 35);
  c.playButtonStep = 1.3 * c.playButton.width;
  c.sortButtonLeft = 970 * s.x;
  c.sortButtonBottom = 650 * s.y;
  c.sortButtonGap = 4 * s.y;

  c.imgDedai = small ? Rect{420 * s.x, 394 * s.y, 135, 50} : Rect{412 * s.x, 394 * s.y, 178, 63};
  c.card = s.Sized(86, 118);
  c.wildFrame = s.Sized(80, 108);

  c.imgWealth = s.At(3, 252);
  c.lbWealth = {59 * s.x, c.imgWealth.top + 10 * s.y, 36 * s.x, 28 * s.y};
  c.imgBeishu = s.Box(944, 92, 80, 120);

  if (small) {
    double h = 11 * s.y, top = 690 * s.y;
    c.sysmsg[0] = {312 * s.x, top, 281 * s.x, h};
    c.sysmsg[1] = {312 * s.x, top + h - 3 * s.y, 281 * s.x, h};
    c.scChat = {Point{595 * s.x, 695 * s.x}, Point{594 * s.x, 723 * s.x}};
    c.scChatPicture = {203, 204};
    c.chat = s.Box(312, 730, 250, 10);
  } else {
    c.sysmsg[0] = {312 * s.x, 693, 281 * s.x, 12};
    c.sysmsg[1] = {312 * s.x, 693 + 12 - 1, 281 * s.x, 12};
    c.scChat = {Point{594, 695}, Point{594, 717.5}};
    c.scChatPicture = {201, 202};
    c.chat = s.Box(312, 728, 250, 26);
  }
  c.lbChat = s.Box(594, 695, 25, 33);

  c.bird = s.Box(938, 682, 75, 74);
  c.webBrowser1 = {c.bird.left + 1 * s.x, c.bird.top + 1 * s.x, 79 * s.x, 78 * s.y};
  c.imggong = s.Sized(60, 35);

  c.imggpaiSize = s.Sized(80, 108);
  const double beside = 0.19 * c.card.width;
  c.imggpai[0] = {500 * s.x - 45 * s.x, 420 * s.y};
  c.imggpai[1] = {170 * s.x + 45 * s.x, 300 * s.y};
  c.imggpai[2] = {500 * s.x - 45 * s.x, small ? 195 * s.y + 25 * s.y : 195 * s.y};
  c.imggpai[3] = {550 * s.x * 1.24, 300 * s.y};
  c.imggpai[4] = {c.imggpai[0].left + beside, 430 * s.y};
  c.imggpai[5] = {c.imggpai[1].left + beside, 300 * s.y};
  c.imggpai[6] = {c.imggpai[2].left + beside, c.imggpai[2].top};
  c.imggpai[7] = {c.imggpai[3].left + beside, 300 * s.y};

  // Count badges of seats 1..3 along the top; ImgNumpai(0) reaches past the left edge.
  const double badgeLeft[3] = {-30, 320, 668};
  for (int i = 0; i < 3; ++i) {
    c.imgNumpai[i] = {badgeLeft[i] * s.x, 92 * s.x, 118 * s.x, 26 * s.y};
    c.lblNumpai[i] = {c.imgNumpai[i].left + 48 * s.x, c.imgNumpai[i].top + 3 * s.y, 26 * s.x,
                      19 * s.y};
  }
  for (auto& r : c.imglxcs) r = {0, 0, 118 * s.x, 26 * s.x};
  c.imglxcs[0].left = 3 * s.x;
  c.imglxcs[0].top = 563 * s.y;
  for (int i = 1; i < 4; ++i) {
    c.imglxcs[i].left = c.imgNumpai[i - 1].left + (i == 1 ? 116 : 112) * s.x;
    c.imglxcs[i].top = c.imgNumpai[i - 1].top - 11 * s.y;
  }
  for (int i = 0; i < 4; ++i) {
    c.lbllxcs[i] = {c.imglxcs[i].left + 77 * s.x, c.imglxcs[i].top + 3 * s.y, 26 * s.x, 19 * s.x};
  }
  c.countLabelPt = small ? 12 : 14;
  c.speak0 = s.At(640, 475);
  return c;
}

Point OperationPlace(const CardAreaLayout& c, int i, double h) {
  if (i < 3) return {c.operation0.left + i * c.playButtonStep, c.operation0.top};
  return {c.sortButtonLeft, c.sortButtonBottom - (i - 2) * h - c.sortButtonGap * (i - 3)};
}

HandAnchors ComputeHandAnchors(Scale s) {
  HandAnchors a;
  const double x[4] = {550, 120, 560, 960}, y[4] = {395, 320, 198, 320};
  for (int k = 0; k < 4; ++k) {
    a.handX[k] = RoundInt(x[k] * s.x);
    a.handY[k] = RoundInt(y[k] * s.y);
  }
  a.cardTop = RoundInt(535 * s.y);
  a.ownHandLeft = 250 * s.x;
  return a;
}

}  // namespace table
