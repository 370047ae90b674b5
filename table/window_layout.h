#pragma once
// Size of the main window for a screen, the painted frame around the table, the title bar and
// the auto-play panel. Window coordinates are twips (15 to the pixel).
#include <array>
#include <vector>

#include "table/geometry.h"

namespace table {

constexpr int kTwipsPerPixel = 15;
// The window as designed: the 1024 x 768 table.
constexpr double kDesignWidthTw = 15360, kDesignHeightTw = 11520;
// With the frame: 1040 x 796 pixels, the table at (8, 20).
constexpr double kSkinnedWidthTw = 15600, kSkinnedHeightTw = 11940;

struct WindowLayout {
  double width = 0, height = 0;  // twips, at Left 0 and Top 0 of the screen
  Rect pic1;                     // twips, inside the window
  // One frame painting per direction in which the screen is larger than the table, each for
  // the window size at that moment (width, height in twips).
  std::vector<Size> skinPaints;
  Scale scale;
};

// The screen rule: a fixed framed size in each direction in which the screen is larger than
// 1024 x 768, else the screen's size; the small scale when the screen is narrower or lower.
WindowLayout LayoutForScreen(int screenWidthPx, int screenHeightPx);
Scale ScaleForScreen(double screenWidthPx, double screenHeightPx);

// One stretched copy from the skin picture onto the window (both rectangles in twips).
struct SkinPiece {
  Rect dest, src;
};
// The eight pieces of the frame, in painting order, for a window of w x h twips.
std::array<SkinPiece, 8> SkinPieces(double w, double h);

struct TitleBarLayout {
  Rect icon;       // ImgIcon
  Point close;     // ImgClose(0)
  Point minimize;  // ImgMin(0)
  Rect moveArea;   // LbMove
  Point caption;   // lcaption
};
// Title-bar controls for a window whose inner width is innerWidth; button sizes in twips.
TitleBarLayout ComputeTitleBar(double innerWidth, Size closeButton, Size minButton);

// The auto-play panel, relative to the main window's Left and Top, and its cancel button
// inside the panel (twips).
struct OverlayLayout {
  Rect panel;
  Rect cancel;
};
OverlayLayout ComputeOverlay(Scale s);

}  // namespace table
