#pragma once
// The decisions of a drag of raised own cards, in plain C++: which cards make the group, where
// the floating picture may go, where the group would land, and the order of the hand after the
// drop. Hand positions count from the left of the row; places are pixels of the table.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "cards/state.h"

namespace table {

constexpr int kDragSlots = 28;  // hand positions a group can span; a hand holds 27 cards

// The group of a drag: the raised cards of the hand, and the lowered cards that stay.
struct DragGroup {
  std::array<bool, kDragSlots> moved{};  // by hand position: the card belongs to the group
  int moveNum = 0;
  int firstRaised = -1;  // hand positions, -1 none
  int firstLowered = -1;
  int lastLowered = -1;
};
DragGroup CollectGroup(std::span<const bool> raised);

// One card of the row while the group floats: its Left, and whether it is hidden (the group's
// own cards, which still hold their places).
struct RowCard {
  double left = 0;
  bool hidden = false;
};

// What the row offers the floating picture: the first and last lowered card's places.
struct DragBounds {
  double firstLoweredLeft = 0;
  double lastLoweredLeft = 0, lastLoweredTop = 0, lastLoweredHeight = 0;
};
// The picture's new place kept within one card overlap of the lowered cards' ends, and between
// the lowered row's Top and half a card below it.
struct Place {
  double left = 0, top = 0;
};
Place ClampGhost(Place wanted, const DragBounds& bounds, double overlap);

// Where the group would land: after `finallyIndex` of the cards that stay, with the marker that
// shows it.
struct Insertion {
  int finallyIndex = -1;
  double markerLeft = 0, markerWidth = 0;
};
// The insertion for the picture's Left; nullopt when no card of the row is shown.
// lastLowered is the last lowered card's hand position, lastLoweredWidth its width.
std::optional<Insertion> FindInsertion(std::span<const RowCard> row, double newLeft, int moveNum,
                                       int lastLowered, double lastLoweredWidth, double overlap);

// The hand after the drop: the cards that stay in their order, with the group, in hand order,
// after the first `finallyIndex` of them.
std::vector<cards::CardSlot> DropOrder(std::span<const cards::CardSlot> hand,
                                       std::span<const bool> moved, int finallyIndex);

}  // namespace table
