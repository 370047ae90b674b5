#pragma once
// Sizes and resting places of the card area: action buttons, card elements, badges, ticker and
// chat box, tribute pictures; and the hand anchors that each new hand starts from.
#include <array>
#include <cstdint>

#include "table/geometry.h"

namespace table {

struct CardAreaLayout {
  Size imgCardMove;
  bool imgCardMoveStretch = false;  // keeps the picture's own size on the full table
  Point imgTongHuaShun;
  // Action buttons: play, hint and pass stretched in a row; the five sort buttons take the
  // size of their picture and stack upwards from a bottom edge.
  Point operation0;
  Size playButton;
  double playButtonStep = 0;  // 1.3 x the play button's width
  double sortButtonLeft = 0, sortButtonBottom = 0, sortButtonGap = 0;
  Rect imgDedai;
  Size card;       // every element of cardImage0..3
  Size wildFrame;  // imgQxkuang(0..3)
  Point imgWealth;
  Rect lbWealth;
  double lbWealthPt = 14;
  Rect imgBeishu;
  std::array<Rect, 2> sysmsg;
  Rect lbChat;
  std::array<Point, 2> scChat;
  std::array<int, 2> scChatPicture{};
  Rect chat;
  Rect bird, webBrowser1;
  Size imggong;
  Size imggpaiSize;
  std::array<Point, 8> imggpai;
  std::array<Rect, 3> imgNumpai, lblNumpai;
  std::array<Rect, 5> imglxcs;  // element 4 is sized only
  std::array<Rect, 4> lbllxcs;
  double countLabelPt = 14;  // lblNumpai and lbllxcs
  Point speak0;
};

CardAreaLayout ComputeCardArea(Scale s);

// Left and Top of Operation(i): i = 0..2 from the play button's place, i = 3..7 stacked by
// the height h that the sort button took from its picture.
Point OperationPlace(const CardAreaLayout& c, int i, double h);

// Where each new hand starts: the seat anchors of the card rows, the own row's Top and left
// anchor. Integer values are rounded as they are stored.
struct HandAnchors {
  std::array<int16_t, 4> handX{}, handY{};
  int16_t cardTop = 0;
  double ownHandLeft = 0;
};
HandAnchors ComputeHandAnchors(Scale s);

}  // namespace table
