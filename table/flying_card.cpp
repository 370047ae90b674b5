/*
 * Moves the card before showing it, so it does not flash at its last position.
 */
#include "table/flying_card.h"

namespace table {

void FlyingCard::Launch(double left, double top) {
  f_.imgCardMove.Move(left, top);
  f_.imgCardMove.SetVisible(true);
}

void FlyingCard::Hide() { f_.imgCardMove.SetVisible(false); }

}  // namespace table
