// The tribute exchange's animation: the card pictures of each swapping pair of seats slide to
// each other's places, then every tribute picture hides after a second.
#include <array>
#include <cmath>

#include "hand/hand_flow.h"
#include "hand/layout.h"

namespace hand {

bool HandFlow::MoveTributePair(int a, int b) {
  platform::Image& first = form_.imggpai[a];
  platform::Image& second = form_.imggpai[b];
  // Rounded once and applied twenty times, so a picture may stop a few pixels short.
  double dx = std::nearbyint((second.Left() - first.Left()) / 20);
  double dy = std::nearbyint((second.Top() - first.Top()) / 20);
  if (a == 0 && b == 2) dx = 0;
  if (a == 1 && b == 3) dy = 0;
  for (int step = 0; step < 20; ++step) {
    first.Move(first.Left() + dx, first.Top() + dy);
    second.Move(second.Left() - dx, second.Top() - dy);
    if (!DelayMs(40)) return false;
  }
  const bool lowerOnTop = !(a == 2 && b == 3);
  for (platform::Image* p :
       lowerOnTop ? std::array{&second, &first} : std::array{&first, &second}) {
    p->SetVisible(true);
    p->ZOrder(0);
  }
  return true;
}

bool HandFlow::TributeFlash(int players, int withSeat0, int seatA, int seatB) {
  for (const auto& [a, b] : TributeFlashPairs(players, withSeat0, seatA, seatB)) {
    if (!MoveTributePair(a, b)) return false;
  }
  if (!DelayMs(1000)) return false;
  for (int i = 0; i < 8; ++i) form_.imggpai[i].SetVisible(false);
  return true;
}

}  // namespace hand
