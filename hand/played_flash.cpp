// The own played cards' slide onto the table: a short wave up and to the left.
#include <algorithm>
#include <cmath>

#include "hand/hand_flow.h"
#include "table/own_hand.h"

namespace hand {

bool HandFlow::PlayedCardsFlash(int16_t count, Waits& waits) {
  count = std::min<int16_t>(count, kRealOrderSize);
  if (count <= 0) return true;
  const table::Scale sc = form_.TableScale();
  const double handY = cards_.custom[0].handY;
  table::OwnHand ownHand(form_);
  auto element = [this](int i) { return hand_.realOrder[i].ind; };
  if (!ownHand.Has(element(0))) return true;
  const double w = std::nearbyint(ownHand.Width(element(0)));
  const double h = std::nearbyint(ownHand.Height(element(0)));
  const double d = count <= 5 ? 8 : 12;
  // A following card starts once the card ahead is within one small step of the line (small
  // plays) or on it (larger plays).
  const double reach = count <= 5 ? handY + 8 * sc.y : handY;
  auto step = [&](int card) { ownHand.Slide(card, -d * sc.x, -d * sc.y, w, h); };
  int i = 0;
  while (i < count) {
    const int a = element(i);
    if (!ownHand.Has(a) || ownHand.Top(a) <= handY) {
      ++i;
      continue;
    }
    step(a);
    if (i + 1 < count && ownHand.Top(a) <= reach) step(element(i + 1));
    if (count <= 5 && i + 2 < count) {
      const int b = element(i + 1);
      if (ownHand.Has(b) && ownHand.Top(b) <= handY + 8 * sc.y) step(element(i + 2));
    }
    if (!waits.DelayMs(1)) return false;
  }
  return true;
}

}  // namespace hand
