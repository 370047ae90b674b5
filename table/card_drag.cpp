#include "table/card_drag.h"

#include <algorithm>

namespace table {

DragGroup CollectGroup(std::span<const bool> raised) {
  DragGroup g;
  const int n = std::min<int>(static_cast<int>(raised.size()), kDragSlots);
  for (int i = 0; i < n; ++i) {
    if (raised[i]) {
      if (g.firstRaised < 0) g.firstRaised = i;
      g.moved[i] = true;
      ++g.moveNum;
    } else {
      if (g.firstLowered < 0) g.firstLowered = i;
      g.lastLowered = i;
    }
  }
  return g;
}

Place ClampGhost(Place wanted, const DragBounds& b, double overlap) {
  Place p = wanted;
  p.left = std::min(p.left, b.lastLoweredLeft + overlap);
  p.left = std::max(p.left, b.firstLoweredLeft - overlap);
  p.top = std::max(p.top, b.lastLoweredTop);
  p.top = std::min(p.top, b.lastLoweredTop + b.lastLoweredHeight * 0.5);
  return p;
}

std::optional<Insertion> FindInsertion(std::span<const RowCard> row, double newLeft, int moveNum,
                                       int lastLowered, double lastLoweredWidth, double overlap) {
  const int sum = static_cast<int>(row.size());
  int right = -1, left = -1;
  for (int i = 0; i < sum; ++i) {
    if (row[i].hidden) continue;
    if (row[i].left >= newLeft) {
      if (right < 0) right = i;
    } else {
      left = i;
    }
  }
  if (right < 0 && left < 0) return std::nullopt;
  const int end = sum - moveNum;
  if (left < 0) return Insertion{0, newLeft, overlap};
  if (right < 0) return Insertion{end, newLeft, lastLoweredWidth};

  // The group goes right after the nearer card; the marker covers it and the hidden run after it.
  const bool nearerRight = newLeft - row[left].left >= row[right].left - newLeft;
  const int after = nearerRight ? right : left;
  Insertion ins;
  ins.markerLeft = row[after].left;
  if (nearerRight && after == lastLowered) {
    ins.finallyIndex = end;
    ins.markerWidth = lastLoweredWidth;
    return ins;
  }
  int run = 0;
  for (int i = after + 1; i < sum && row[i].hidden; ++i) ++run;
  ins.markerWidth = run > 0 ? (run + 1) * overlap : overlap;
  int hiddenBefore = 0;
  for (int i = 0; i <= after; ++i) hiddenBefore += row[i].hidden ? 1 : 0;
  ins.finallyIndex = after - hiddenBefore + 1;
  return ins;
}

std::vector<cards::CardSlot> DropOrder(std::span<const cards::CardSlot> hand,
                                       std::span<const bool> moved, int finallyIndex) {
  const int sum = static_cast<int>(hand.size());
  auto isMoved = [&](int d) { return d < static_cast<int>(moved.size()) && moved[d]; };
  std::vector<cards::CardSlot> group, order;
  for (int d = 0; d < sum; ++d) {
    if (isMoved(d)) group.push_back(hand[d]);
  }
  bool placed = false;
  auto placeGroup = [&] {
    if (placed || static_cast<int>(order.size()) != finallyIndex) return;
    order.insert(order.end(), group.begin(), group.end());
    placed = true;
  };
  for (int d = 0; d < sum; ++d) {
    placeGroup();
    if (!isMoved(d)) order.push_back(hand[d]);
    placeGroup();
  }
  // An insertion point past the row keeps the group at the end rather than losing it.
  if (!placed) order.insert(order.end(), group.begin(), group.end());
  return order;
}

}  // namespace table
