#pragma once
// Places of the seat panels, the button row and the single controls laid out with them, in
// pixels of the table surface for one scale.
#include <array>

#include "table/geometry.h"

namespace table {

struct SeatPanelLayout {
  Rect pictureAni;          // Picture_ani(0..2), one place for all three
  std::array<Rect, 4> tou;  // avatars: the own one larger
  std::array<Point, 4> imgVip;
  Rect imgVipShow, imgBuyVip, imgVipClose;
  Point imgJadeExch, imgJadeTask, location;
  std::array<Point, 4> nid, cash, level, ok;
  Size speakSize;
  std::array<Point, 4> speak;  // element 0 is placed with the card area
  Point imgWord1, imgWord2;
  Point imgLocation;
  int imgLocationPicture = 0;  // 0: keeps its design picture
  Point shape2;                // the turn clock; fixed pixels at either scale
  Point bank;
  bool bankScaled = false;  // the small table first scales the button's current size
  // 8-point text for the gold, level, score and rank labels of the other seats and the own
  // level label; 0 keeps the design font.
  double smallLabelPt = 0;
};

SeatPanelLayout ComputeSeatPanels(Scale s);

// The button row AnNiu(0..8): Left and Top of each element; sizes come from their pictures.
std::array<Point, 9> ComputeButtonRow(Scale s);
// Design size of AnNiu(k) before its picture is loaded.
Size ButtonRowDesignSize(int k);
// Index into MainButtonPicId of the normal picture of AnNiu(k): the continue pair is skipped.
int ButtonRowPictureIndex(int k);

}  // namespace table
