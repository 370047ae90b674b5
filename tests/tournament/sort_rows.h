#pragma once
// What the ranking panel printed: pixels of one colour on a ranking row.
#include <QImage>

#include "platform/forms_control.h"

namespace tournament::testing {

// Pixels of exactly that colour in row d of the ranking panel's picture (28 pixels a row from
// 68 down, the header row -1), between the rank and the end of the score column.
inline int PixelsInSortRow(const QImage& panel, int d, platform::Color colour) {
  const QColor want = platform::ToQColor(colour);
  int n = 0;
  for (int y = 28 * (d + 1) + 68; y < 28 * (d + 2) + 68; ++y) {
    for (int x = 25; x < 320; ++x) n += panel.pixelColor(x, y) == want;
  }
  return n;
}

}  // namespace tournament::testing
