#pragma once
// Window snapping geometry: while a window is dragged or sized, an edge that comes closer
// than the snap width to an edge of a target (the work area, then the other registered
// windows) jumps onto it. Plain C++; rectangles in screen pixels, right and bottom exclusive.
#include <cstdint>
#include <span>

namespace uikit {

struct SnapRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const SnapRect&) const = default;
};

struct SnapPoint {
  int32_t x = 0;
  int32_t y = 0;
};

constexpr int32_t kSnapWidth = 10;

// The edge being dragged while sizing.
enum SizingEdge : int32_t {
  kEdgeLeft = 1,
  kEdgeRight = 2,
  kEdgeTop = 3,
  kEdgeTopLeft = 4,
  kEdgeTopRight = 5,
  kEdgeBottom = 6,
  kEdgeBottomLeft = 7,
  kEdgeBottomRight = 8
};

// Offset from the cursor to the window's top-left corner, taken when a move starts.
inline SnapPoint DragAnchor(const SnapRect& window, SnapPoint cursor) {
  return {window.left - cursor.x, window.top - cursor.y};
}

// Where a window of rect's size goes when the cursor is at cursor: it follows the cursor with
// the anchor, then moves by the snap of the last target that offers one on each axis.
SnapRect SnapMovingRect(SnapPoint cursor, SnapPoint anchor, const SnapRect& rect,
                        std::span<const SnapRect> targets, int32_t snapWidth = kSnapWidth);

// The proposed rectangle of a window sized by edge, with the dragged edges snapped.
SnapRect SnapSizingRect(int32_t edge, const SnapRect& proposed, std::span<const SnapRect> targets,
                        int32_t snapWidth = kSnapWidth);

}  // namespace uikit
