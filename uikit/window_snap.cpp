#include "uikit/window_snap.h"

#include <cstdlib>

namespace uikit {
namespace {

bool Near(int32_t a, int32_t b, int32_t snapWidth) { return std::abs(a - b) < snapWidth; }

// The offset that puts the first of the window's edges a, b that is near a target edge
// lo, hi onto it (the window's first edge tried against both target edges first).
void EdgeSnap(int32_t a, int32_t b, int32_t lo, int32_t hi, int32_t snapWidth, int32_t& d) {
  if (Near(a, lo, snapWidth)) {
    d = lo - a;
  } else if (Near(a, hi, snapWidth)) {
    d = hi - a;
  } else if (Near(b, lo, snapWidth)) {
    d = lo - b;
  } else if (Near(b, hi, snapWidth)) {
    d = hi - b;
  }
}

// Snaps one edge of the proposed rectangle onto the near or far edge of a target.
void SnapEdge(int32_t proposed, int32_t lo, int32_t hi, int32_t snapWidth, int32_t& edge) {
  if (Near(proposed, lo, snapWidth)) {
    edge = lo;
  } else if (Near(proposed, hi, snapWidth)) {
    edge = hi;
  }
}

}  // namespace

SnapRect SnapMovingRect(SnapPoint cursor, SnapPoint anchor, const SnapRect& rect,
                        std::span<const SnapRect> targets, int32_t snapWidth) {
  SnapRect m;
  m.left = cursor.x + anchor.x;
  m.top = cursor.y + anchor.y;
  m.right = m.left + (rect.right - rect.left);
  m.bottom = m.top + (rect.bottom - rect.top);
  int32_t dx = 0;
  int32_t dy = 0;
  for (const SnapRect& t : targets) {
    // Only targets beside the window on the other axis pull it.
    if (m.top < t.bottom + snapWidth && m.bottom > t.top - snapWidth) {
      EdgeSnap(m.left, m.right, t.left, t.right, snapWidth, dx);
    }
    if (m.left < t.right + snapWidth && m.right > t.left - snapWidth) {
      EdgeSnap(m.top, m.bottom, t.top, t.bottom, snapWidth, dy);
    }
  }
  m.left += dx;
  m.right += dx;
  m.top += dy;
  m.bottom += dy;
  return m;
}

SnapRect SnapSizingRect(int32_t edge, const SnapRect& proposed, std::span<const SnapRect> targets,
                        int32_t snapWidth) {
  const bool left = edge == kEdgeLeft || edge == kEdgeTopLeft || edge == kEdgeBottomLeft;
  const bool right = edge == kEdgeRight || edge == kEdgeTopRight || edge == kEdgeBottomRight;
  const bool top = edge == kEdgeTop || edge == kEdgeTopLeft || edge == kEdgeTopRight;
  const bool bottom = edge == kEdgeBottom || edge == kEdgeBottomLeft || edge == kEdgeBottomRight;
  const SnapRect& p = proposed;
  SnapRect r = proposed;
  // Distances are measured from the proposed edges; the overlap tests see earlier snaps.
  for (const SnapRect& t : targets) {
    if (r.top < t.bottom + snapWidth && r.bottom > t.top - snapWidth) {
      if (left) SnapEdge(p.left, t.left, t.right, snapWidth, r.left);
      if (right) SnapEdge(p.right, t.left, t.right, snapWidth, r.right);
    }
    if (r.left < t.right + snapWidth && r.right > t.left - snapWidth) {
      if (top) SnapEdge(p.top, t.top, t.bottom, snapWidth, r.top);
      if (bottom) SnapEdge(p.bottom, t.top, t.bottom, snapWidth, r.bottom);
    }
  }
  return r;
}

}  // namespace uikit
