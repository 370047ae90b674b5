// The own played cards' slide onto the table: a short wave up and to the left.
#include <algorithm>
#include <cmath>

#include "hand/hand_flow.h"

namespace hand {

bool HandFlow::PlayedCardsFlash(int16_t count) {
  count = std::min<int16_t>(count, kRealOrderSize);
  if (count <= 0) return true;
  const table::Scale sc = form_.TableScale();
  const double handY = cards_.custom[0].handY;
  auto picture = [this](int i) { return form_.cardImage0.Find(hand_.realOrder[i].ind); };
  platform::Image* first = picture(0);
  if (!first) return true;
  const double w = std::nearbyint(first->Width()), h = std::nearbyint(first->Height());
  const double d = count <= 5 ? 8 : 12;
  // A following card starts once the card ahead is within one small step of the line (small
  // plays) or on it (larger plays).
  const double reach = count <= 5 ? handY + 8 * sc.y : handY;
  auto step = [&](platform::Image* card) {
    if (!card) return;
    card->SetVisible(true);
    card->Move(card->Left() - d * sc.x, card->Top() - d * sc.y, w, h);
  };
  int i = 0;
  while (i < count) {
    platform::Image* a = picture(i);
    if (!a || a->Top() <= handY) {
      ++i;
      continue;
    }
    step(a);
    if (i + 1 < count && a->Top() <= reach) step(picture(i + 1));
    if (count <= 5 && i + 2 < count) {
      platform::Image* b = picture(i + 1);
      if (b && b->Top() <= handY + 8 * sc.y) step(picture(i + 2));
    }
    if (!DelayMs(1)) return false;
  }
  return true;
}

}  // namespace hand
