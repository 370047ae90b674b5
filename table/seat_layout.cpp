/*
 * Computes pixel places from one scale and touches no control; the results are plain values for
 * the caller to apply. Design coordinates pass through the scale's At, Box or Sized, and Small
 * picks other numbers where the small table differs. The button row is chained instead, with later
 * buttons placed from earlier ones, so moving one shifts those that follow from it.
 */
#include "table/seat_layout.h"

namespace table {

SeatPanelLayout ComputeSeatPanels(Scale s) {
  const bool small = s.Small();
  SeatPanelLayout p;
  p.pictureAni = s.Box(458, 370, 111, 133);
  p.tou = {s.Box(10, 666, 85, 90), s.Box(7, 15, 70, 62), s.Box(small ? 352 : 354, 15, 70, 62),
           s.Box(702, 15, 70, 62)};
  p.imgVip = {s.At(68, 730), s.At(50, 60), s.At(394, 60), s.At(740, 60)};
  p.imgVipShow = s.Box(360, 140, 308, 292);
  p.imgBuyVip = s.Box(400, 390, 223, 32);
  p.imgVipClose = s.Box(635, 150, 25, 25);
  p.imgJadeExch = s.At(3, 624);
  p.imgJadeTask = s.At(3, 450);
  p.location = s.At(760, 669);
  p.nid = {s.At(181, 698), s.At(165, 13), s.At(509, 13), s.At(852, 13)};
  p.cash = {s.At(181, 722), s.At(165, 38), s.At(509, 40), s.At(852, 40)};
  p.level = {s.At(181, 745), s.At(165, 62), s.At(509, 62), s.At(852, 62)};
  p.ok = {s.At(460, 530), s.At(90, 330), s.At(460, 128), s.At(900, 330)};
  p.speakSize = s.Sized(45, 35);
  if (small) {
    // Offsets after the factor are plain pixels.
    p.speak = {Point{}, Point{20 * s.x + 4.5, 270 * s.y}, s.At(640, 90),
               Point{970 * s.x - 10, 375 * s.y}};
  } else {
    p.speak = {Point{}, s.At(20, 270), s.At(630, 88), s.At(970, 375)};
  }
  p.imgWord1 = s.At(638, 665);
  p.imgWord2 = s.At(663, 665);
  if (small) {
    p.imgLocation = s.At(625, 654);
    p.imgLocationPicture = 876;
  } else {
    p.imgLocation = s.At(626, 653);
  }
  p.shape2 = {480, 340};
  p.bank = s.At(small ? 696 : 691, 661);
  p.bankScaled = small;
  p.smallLabelPt = small ? 8 : 0;
  return p;
}

std::array<Point, 9> ComputeButtonRow(Scale s) {
  std::array<Point, 9> b;
  b[0] = s.At(570, s.Small() ? 735 : 730);
  b[1] = s.At(648, 696);
  b[2] = {b[1].left + 68 * s.x, b[1].top};
  b[3] = {b[2].left + 66 * s.x, b[1].top};
  b[4] = {b[3].left + 65 * s.x, b[1].top};
  // The lower row hangs from button 1, not from button 4. With both factors at 1, the upper lefts
  // are 648, 716, 782 and 847 at top 696, and the lower ones 647, 715, 781 and 847 at top 731.
  b[5] = {b[1].left - 1 * s.x, b[1].top + 35 * s.y};
  b[6] = {b[5].left + 68 * s.x, b[5].top};
  b[7] = {b[6].left + 66 * s.x, b[5].top};
  b[8] = {b[7].left + 66 * s.x, b[5].top};
  return b;
}

Size ButtonRowDesignSize(int k) { return k == 0 ? Size{50, 30} : Size{60, 30}; }

// Normal pictures stand two apart, with one extra pair jumped after k = 2: k = 2 gives 4, and k =
// 3 gives 8.
int ButtonRowPictureIndex(int k) { return k < 3 ? 2 * k : 2 * k + 2; }

}  // namespace table
