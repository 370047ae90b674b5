#include "table/window_layout.h"

namespace table {

Scale ScaleForScreen(double screenWidthPx, double screenHeightPx) {
  if (screenHeightPx < 768 || screenWidthPx < 1024) return kSmallTable;
  return kFullScale;
}

WindowLayout LayoutForScreen(int screenWidthPx, int screenHeightPx) {
  WindowLayout w;
  w.width = kDesignWidthTw;
  if (screenHeightPx > 768) {
    w.height = kSkinnedHeightTw;
    w.skinPaints.push_back({w.width, w.height});
    w.pic1.top = 300;
    w.pic1.height = w.height - 420;
  } else {
    w.height = screenHeightPx * double(kTwipsPerPixel);
    w.pic1.top = 0;
    w.pic1.height = w.height;
  }
  if (screenWidthPx > 1024) {
    w.width = kSkinnedWidthTw;
    w.skinPaints.push_back({w.width, w.height});
    w.pic1.left = 120;
    w.pic1.width = w.width - 240;
  } else {
    w.width = screenWidthPx * double(kTwipsPerPixel);
    w.pic1.left = 0;
    w.pic1.width = w.width;
  }
  w.scale = ScaleForScreen(screenWidthPx, screenHeightPx);
  return w;
}

std::array<SkinPiece, 8> SkinPieces(double w, double h) {
  // The skin picture is cut at 0, 120 and 570 twips across and 0, 300 and 3180 down.
  return {{
      {{0, 0, 120, 300}, {0, 0, 120, 300}},
      {{120, 0, w - 240, 300}, {120, 0, 120, 300}},
      {{w - 120, 0, 120, 300}, {570, 0, 120, 300}},
      {{0, 300, 120, h - 420}, {0, 300, 120, 2880}},
      {{w - 120, 300, 120, h - 420}, {570, 300, 120, 2880}},
      {{0, h - 120, 120, 120}, {0, 3180, 120, 120}},
      {{120, h - 120, w - 240, 120}, {120, 3180, 120, 120}},
      {{w - 120, h - 120, 120, 120}, {570, 3180, 120, 120}},
  }};
}

TitleBarLayout ComputeTitleBar(double innerWidth, Size closeButton, Size minButton) {
  TitleBarLayout t;
  t.icon = {50, 50, 240, 240};
  t.close = {innerWidth - closeButton.width - 70, 25};
  t.minimize = {t.close.left - minButton.width - 30, 25};
  t.moveArea = {290, 0, t.minimize.left - 290, closeButton.height + 50};
  t.caption = {300, 25};
  return t;
}

OverlayLayout ComputeOverlay(Scale s) {
  // Designed for the full table; on the small table the panel shrinks with the card row so
  // that it still covers it and stays on the screen.
  return {{3615 * s.x, 7920 * s.y, 9120 * s.x, 2205 * s.y},
          {3700 * s.x, 30 * s.y, 1455 * s.x, 330 * s.y}};
}

}  // namespace table
