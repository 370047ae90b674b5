// The tribute exchange's animation: the card pictures of each swapping pair of seats slide to
// each other's places, then every tribute picture hides after a second.
#include <array>
#include <cmath>

#include "hand/hand_flow.h"
#include "hand/layout.h"
#include "table/tribute_display.h"

namespace hand {

bool HandFlow::MoveTributePair(int a, int b, Waits& waits) {
  table::TributeDisplay display(form_);
  const table::Point first = display.CardPlace(a), second = display.CardPlace(b);
  // Rounded once and applied twenty times, so a picture may stop a few pixels short.
  double dx = std::nearbyint((second.left - first.left) / 20);
  double dy = std::nearbyint((second.top - first.top) / 20);
  if (a == 0 && b == 2) dx = 0;
  if (a == 1 && b == 3) dy = 0;
  for (int step = 0; step < 20; ++step) {
    display.ShiftCard(a, dx, dy);
    display.ShiftCard(b, -dx, -dy);
    if (!waits.DelayMs(40)) return false;
  }
  const bool lowerOnTop = !(a == 2 && b == 3);
  for (int slot : lowerOnTop ? std::array{b, a} : std::array{a, b}) display.CardToFront(slot);
  return true;
}

bool HandFlow::SlideTributeCards(int players, int withSeat0, int seatA, int seatB, Waits& waits) {
  for (const auto& [a, b] : TributeFlashPairs(players, withSeat0, seatA, seatB)) {
    if (!MoveTributePair(a, b, waits)) return false;
  }
  if (!waits.DelayMs(1000)) return false;
  table::TributeDisplay(form_).HideCards();
  return true;
}

}  // namespace hand
