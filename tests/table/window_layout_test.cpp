/*
 * Pins down the geometry computed from a screen size: the window and table area, the scale, the
 * skin frame, the title bar and the overlay over the own row. Lengths are in twips, 15 to a pixel.
 * The tests call layout functions with fixed numbers and open no window; the framed window of
 * 15600 by 11940 is the example shared by the skin and title bar tests.
 */
#include "table/window_layout.h"

#include <gtest/gtest.h>

namespace table {
namespace {

struct ScreenCase {
  int w, h;
  double winW, winH;
  Rect pic1;
  int paints;
  double scale;
};

TEST(WindowLayout, SizeAndScaleForScreens) {
  // Full scale needs at least 1024 by 768. Each direction is framed on its own, with 120 left and
  // right, 300 above and 120 below, and adds one skin paint. For example, 1280x720 is wide enough
  // but too low: width 15360 + 240 = 15600, height 720 x 15 = 10800, one paint, small scale.
  const ScreenCase cases[] = {
      {1024, 768, 15360, 11520, {0, 0, 15360, 11520}, 0, 1.0},       // exactly the table
      {1280, 1024, 15600, 11940, {120, 300, 15360, 11520}, 2, 1.0},  // framed both ways
      {800, 600, 12000, 9000, {0, 0, 12000, 9000}, 0, kSmallScale},
      {1000, 700, 15000, 10500, {0, 0, 15000, 10500}, 0, kSmallScale},
      {1024, 800, 15360, 11940, {0, 300, 15360, 11520}, 1, 1.0},  // taller only
      {1280, 720, 15600, 10800, {120, 0, 15360, 10800}, 1, kSmallScale},
      {1023, 900, 15345, 11940, {0, 300, 15345, 11520}, 1, kSmallScale},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    WindowLayout l = LayoutForScreen(c.w, c.h);
    EXPECT_EQ(l.width, c.winW);
    EXPECT_EQ(l.height, c.winH);
    EXPECT_EQ(l.pic1.left, c.pic1.left);
    EXPECT_EQ(l.pic1.top, c.pic1.top);
    EXPECT_EQ(l.pic1.width, c.pic1.width);
    EXPECT_EQ(l.pic1.height, c.pic1.height);
    EXPECT_EQ(int(l.skinPaints.size()), c.paints);
    EXPECT_EQ(l.scale.x, c.scale);
    EXPECT_EQ(l.scale.y, c.scale);
  }
}

TEST(WindowLayout, FramedBothWaysPaintsDesignWidthFirst) {
  // A larger screen does not enlarge the window: 1920x1080 gives the same 15600 by 11940 as
  // 1280x1024.
  WindowLayout l = LayoutForScreen(1920, 1080);
  ASSERT_EQ(l.skinPaints.size(), 2u);
  EXPECT_EQ(l.skinPaints[0].width, 15360);
  EXPECT_EQ(l.skinPaints[0].height, 11940);
  EXPECT_EQ(l.skinPaints[1].width, 15600);
  EXPECT_EQ(l.skinPaints[1].height, 11940);
}

TEST(WindowLayout, SkinPiecesOfTheFramedWindow) {
  // Corners keep their source size, edges grow along the window, and the centre has no piece. The
  // right column starts at 15600 - 120 = 15480, the bottom row at 11940 - 120 = 11820.
  auto p = SkinPieces(15600, 11940);
  // dest x, y, w, h; src x, y, w, h
  const double want[8][8] = {
      {0, 0, 120, 300, 0, 0, 120, 300},
      {120, 0, 15360, 300, 120, 0, 120, 300},
      {15480, 0, 120, 300, 570, 0, 120, 300},
      {0, 300, 120, 11520, 0, 300, 120, 2880},
      {15480, 300, 120, 11520, 570, 300, 120, 2880},
      {0, 11820, 120, 120, 0, 3180, 120, 120},
      {120, 11820, 15360, 120, 120, 3180, 120, 120},
      {15480, 11820, 120, 120, 570, 3180, 120, 120},
  };
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Rect got[2] = {p[i].dest, p[i].src};
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(got[r].left, want[i][4 * r + 0]);
      EXPECT_EQ(got[r].top, want[i][4 * r + 1]);
      EXPECT_EQ(got[r].width, want[i][4 * r + 2]);
      EXPECT_EQ(got[r].height, want[i][4 * r + 3]);
    }
  }
}

TEST(WindowLayout, TitleBarOfTheFramedWindow) {
  TitleBarLayout t = ComputeTitleBar(15600, {240, 240}, {240, 240});
  // The buttons are placed from the right edge: 15600 - 240 - 70 = 15290, then 15290 - 240 - 30 =
  // 15020. The move area fills the 14730 from 290 up to the minimize button.
  EXPECT_EQ(t.close.left, 15290);
  EXPECT_EQ(t.close.top, 25);
  EXPECT_EQ(t.minimize.left, 15020);
  EXPECT_EQ(t.minimize.top, 25);
  EXPECT_EQ(t.moveArea.left, 290);
  EXPECT_EQ(t.moveArea.width, 14730);
  EXPECT_EQ(t.moveArea.height, 290);
  EXPECT_EQ(t.caption.left, 300);
  EXPECT_EQ(t.icon.width, 240);
}

TEST(WindowLayout, OverlayCoversTheOwnRowAtBothScales) {
  OverlayLayout full = ComputeOverlay(kFullScale);
  EXPECT_EQ(full.panel.left, 3615);
  EXPECT_EQ(full.panel.top, 7920);
  EXPECT_EQ(full.panel.width, 9120);
  EXPECT_EQ(full.panel.height, 2205);
  EXPECT_EQ(full.cancel.left, 3700);
  EXPECT_EQ(full.cancel.top, 30);
  EXPECT_EQ(full.cancel.width, 1455);
  EXPECT_EQ(full.cancel.height, 330);
  // The small table's row (Top 418, 92 high) lies inside the shrunk panel.
  OverlayLayout small = ComputeOverlay(kSmallTable);
  EXPECT_LE(small.panel.top / 15, 418);
  // The panel is in twips and the row in pixels, hence the division by 15; the row ends at
  // 510.1875.
  EXPECT_GE(small.panel.Bottom() / 15, 418 + 92.1875);
  EXPECT_LE(small.panel.Bottom() / 15, 600);
}

}  // namespace
}  // namespace table
