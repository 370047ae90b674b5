/*
 * Pins the card area's geometry at the full and the small table size. ComputeCardArea runs once
 * for each size, and a table of getters reads the results; OperationPlace takes such a layout and
 * a picture height and gives an action button's corner, while ComputeHandAnchors gives the points
 * where the hands are laid. Many small values are the full ones times the scale, but some have a
 * base of their own, so both are written out. The last test fixes the half-to-even rule that the
 * whole-pixel anchors follow.
 */
#include "table/card_area_layout.h"

#include <gtest/gtest.h>

#include <functional>

namespace table {
namespace {

// One measure with its expected value at each size. The getter returns a double so that positions,
// picture numbers and the stretch flag, cast to 0 or 1, share one table.
struct AreaRow {
  const char* name;
  std::function<double(const CardAreaLayout&)> get;
  double full, small;
};

TEST(CardArea, PlacesAtBothScales) {
  constexpr double s = kSmallScale;
  // A small value that is not simply the full one times s is deliberate. Sysmsg0 is at 693 in full
  // but at 690 * 0.78125 = 539.0625 in small, and the chat box is 26 high against 10 * s. Deriving
  // the small column from the full one would lose these cases.
  const AreaRow rows[] = {
      {"imgCardMove width", [](auto& c) { return c.imgCardMove.width; }, 80, 80 * s},
      {"imgCardMove stretched", [](auto& c) { return double(c.imgCardMoveStretch); }, 0, 1},
      {"imgTongHuaShun left", [](auto& c) { return c.imgTongHuaShun.left; }, 970, 970 * s},
      {"imgTongHuaShun top", [](auto& c) { return c.imgTongHuaShun.top; }, 492, 492 * s},
      {"play button width", [](auto& c) { return c.playButton.width; }, 60, 60 * s},
      {"play button height", [](auto& c) { return c.playButton.height; }, 35, 35 * s},
      {"card width", [](auto& c) { return c.card.width; }, 86, 67.1875},
      {"card height", [](auto& c) { return c.card.height; }, 118, 92.1875},
      {"wild frame height", [](auto& c) { return c.wildFrame.height; }, 108, 108 * s},
      {"imgdedai left", [](auto& c) { return c.imgDedai.left; }, 412, 328.125},
      {"imgdedai top", [](auto& c) { return c.imgDedai.top; }, 394, 394 * s},
      {"imgdedai width", [](auto& c) { return c.imgDedai.width; }, 178, 135},
      {"imgdedai height", [](auto& c) { return c.imgDedai.height; }, 63, 50},
      {"Imgwealth top", [](auto& c) { return c.imgWealth.top; }, 252, 252 * s},
      {"lbwealth top", [](auto& c) { return c.lbWealth.top; }, 262, 262 * s},
      {"lbwealth left", [](auto& c) { return c.lbWealth.left; }, 59, 59 * s},
      {"imgBeishu left", [](auto& c) { return c.imgBeishu.left; }, 944, 944 * s},
      {"Sysmsg0 height", [](auto& c) { return c.sysmsg[0].height; }, 12, 8.59375},
      {"Sysmsg0 top", [](auto& c) { return c.sysmsg[0].top; }, 693, 539.0625},
      {"Sysmsg1 top", [](auto& c) { return c.sysmsg[1].top; }, 704, 690 * s + 11 * s - 3 * s},
      {"Sysmsg1 height", [](auto& c) { return c.sysmsg[1].height; }, 12, 8.59375},
      {"Sysmsg width", [](auto& c) { return c.sysmsg[1].width; }, 281, 281 * s},
      {"Sysmsg left", [](auto& c) { return c.sysmsg[0].left; }, 312, 312 * s},
      {"Lbchat top", [](auto& c) { return c.lbChat.top; }, 695, 695 * s},
      {"sc_chat0 left", [](auto& c) { return c.scChat[0].left; }, 594, 595 * s},
      {"sc_chat1 top", [](auto& c) { return c.scChat[1].top; }, 717.5, 723 * s},
      {"sc_chat0 picture", [](auto& c) { return c.scChatPicture[0]; }, 201, 203},
      {"sc_chat1 picture", [](auto& c) { return c.scChatPicture[1]; }, 202, 204},
      {"Chat top", [](auto& c) { return c.chat.top; }, 728, 730 * s},
      {"Chat height", [](auto& c) { return c.chat.height; }, 26, 10 * s},
      {"Chat width", [](auto& c) { return c.chat.width; }, 250, 250 * s},
      {"Bird left", [](auto& c) { return c.bird.left; }, 938, 938 * s},
      {"WebBrowser1 top", [](auto& c) { return c.webBrowser1.top; }, 683, 683 * s},
      {"WebBrowser1 width", [](auto& c) { return c.webBrowser1.width; }, 79, 79 * s},
      {"imggong width", [](auto& c) { return c.imggong.width; }, 60, 60 * s},
      {"imggpai0 left", [](auto& c) { return c.imggpai[0].left; }, 455, 455 * s},
      {"imggpai1 left", [](auto& c) { return c.imggpai[1].left; }, 215, 215 * s},
      {"imggpai2 top", [](auto& c) { return c.imggpai[2].top; }, 195, 171.875},
      {"imggpai3 left", [](auto& c) { return c.imggpai[3].left; }, 682, 682 * s},
      {"imggpai4 left", [](auto& c) { return c.imggpai[4].left; }, 455 + 0.19 * 86,
       (455 + 0.19 * 86) * s},
      {"imggpai4 top", [](auto& c) { return c.imggpai[4].top; }, 430, 430 * s},
      {"imggpai6 top", [](auto& c) { return c.imggpai[6].top; }, 195, 171.875},
      {"imggpai7 left", [](auto& c) { return c.imggpai[7].left; }, 682 + 0.19 * 86,
       (682 + 0.19 * 86) * s},
      {"ImgNumpai0 left (past the edge)", [](auto& c) { return c.imgNumpai[0].left; }, -30,
       -30 * s},
      {"ImgNumpai2 top", [](auto& c) { return c.imgNumpai[2].top; }, 92, 92 * s},
      {"ImgNumpai width", [](auto& c) { return c.imgNumpai[1].width; }, 118, 118 * s},
      {"lblNumpai1 left", [](auto& c) { return c.lblNumpai[1].left; }, 368, 368 * s},
      {"lblNumpai1 top", [](auto& c) { return c.lblNumpai[1].top; }, 95, 95 * s},
      {"Imglxcs0 left", [](auto& c) { return c.imglxcs[0].left; }, 3, 3 * s},
      {"Imglxcs0 top", [](auto& c) { return c.imglxcs[0].top; }, 563, 563 * s},
      {"Imglxcs1 left", [](auto& c) { return c.imglxcs[1].left; }, 86, 86 * s},
      {"Imglxcs2 left", [](auto& c) { return c.imglxcs[2].left; }, 432, 432 * s},
      {"Imglxcs3 top", [](auto& c) { return c.imglxcs[3].top; }, 81, 81 * s},
      {"Imglxcs4 height", [](auto& c) { return c.imglxcs[4].height; }, 26, 26 * s},
      {"lbllxcs3 left", [](auto& c) { return c.lbllxcs[3].left; }, 857, 857 * s},
      {"lbllxcs0 top", [](auto& c) { return c.lbllxcs[0].top; }, 566, 566 * s},
      {"count label font", [](auto& c) { return c.countLabelPt; }, 14, 12},
      {"Speak0 left", [](auto& c) { return c.speak0.left; }, 640, 640 * s},
  };
  const CardAreaLayout full = ComputeCardArea(kFullScale);
  const CardAreaLayout small = ComputeCardArea(kSmallTable);
  for (const AreaRow& r : rows) {
    // The tolerance absorbs the last-digit differences that come from multiplying and adding in
    // another order. EXPECT rather than ASSERT lets one run report every wrong row by name.
    EXPECT_NEAR(r.get(full), r.full, 1e-9) << r.name << " full";
    EXPECT_NEAR(r.get(small), r.small, 1e-9) << r.name << " small";
  }
}

TEST(CardArea, ActionButtons) {
  const CardAreaLayout full = ComputeCardArea(kFullScale);
  // The step is 1.3 button widths: 1.3 * 60 = 78, so 400, 478 and 556.
  const double left[3] = {400, 478, 556};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(OperationPlace(full, i, 35).left, left[i]);
    EXPECT_DOUBLE_EQ(OperationPlace(full, i, 35).top, 470);
  }
  // Sort buttons stack upwards from 650 with a 4-pixel gap, 23 high in the full picture set.
  const double top[5] = {627, 600, 573, 546, 519};
  for (int i = 3; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(OperationPlace(full, i, 23).left, 970);
    // The first sort button ends at 650, so its top is 650 - 23 = 627; the next is 23 + 4 = 27
    // higher, at 600.
    EXPECT_DOUBLE_EQ(OperationPlace(full, i, 23).top, top[i - 3]);
  }
  // The small set is 19 high; the pitch is 19 + 3.125.
  const CardAreaLayout small = ComputeCardArea(kSmallTable);
  // The baseline scales but the picture height is taken as given: 507.8125 - 19 = 488.8125.
  EXPECT_DOUBLE_EQ(OperationPlace(small, 3, 19).top, 650 * kSmallScale - 19);
  for (int i = 4; i < 8; ++i) {
    // Button i sits above button i - 1, so the difference is positive. Only the gap shrinks with
    // the table, 4 * 0.78125 = 3.125.
    EXPECT_DOUBLE_EQ(OperationPlace(small, i - 1, 19).top - OperationPlace(small, i, 19).top,
                     19 + 3.125);
  }
  // Only the left edge is read, and the height has no part in it: 312.5 + 60.9375 = 373.4375.
  EXPECT_DOUBLE_EQ(OperationPlace(small, 1, 0).left, 400 * kSmallScale + 1.3 * 60 * kSmallScale);
}

TEST(HandAnchors, BothScales) {
  const HandAnchors full = ComputeHandAnchors(kFullScale);
  const HandAnchors small = ComputeHandAnchors(kSmallTable);
  EXPECT_EQ(full.cardTop, 535);
  EXPECT_EQ(small.cardTop, 418);  // 417.96875
  // The own hand's left edge keeps its fraction, unlike the card top and the anchors below, which
  // are whole pixels.
  EXPECT_DOUBLE_EQ(full.ownHandLeft, 250);
  EXPECT_DOUBLE_EQ(small.ownHandLeft, 195.3125);
  // Both sizes use the same order of seats. At 0.78125, 550 gives 429.6875 and rounds to 430, 120
  // gives 93.75 and rounds to 94, while 320 and 960 fall exactly on 250 and 750.
  const int fullX[4] = {550, 120, 560, 960}, fullY[4] = {395, 320, 198, 320};
  // 437.5 goes to the even 438; 308.59375 to 309; 154.6875 to 155.
  const int smallX[4] = {430, 94, 438, 750}, smallY[4] = {309, 250, 155, 250};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(full.handX[k], fullX[k]) << k;
    EXPECT_EQ(full.handY[k], fullY[k]) << k;
    EXPECT_EQ(small.handX[k], smallX[k]) << k;
    EXPECT_EQ(small.handY[k], smallY[k]) << k;
  }
}

TEST(RoundInt, HalfGoesToEven) {
  // The halves tell the rules apart: 2.5 would give 3 if halves went up, and 1.5 would give 1 if
  // the fraction were cut off. The negative halves follow the same rule, -0.5 to 0 and -1.5 to -2.
  const double in[] = {0.5, 1.5, 2.5, -0.5, 437.5, 417.96875, -1.5};
  const int want[] = {0, 2, 2, 0, 438, 418, -2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(RoundInt(in[i]), want[i]) << in[i];
}

}  // namespace
}  // namespace table
