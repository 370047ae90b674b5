#pragma once
// The PNG sprite sheets (cells laid out across then down) and the two JPEG pictures.
#include <QImage>

namespace assets {

// A column of the digits 0 to 9, one cell each, top to bottom.
QImage DigitColumn(int w, int h, bool gold);
QImage LotteryBanner(int w, int h);  // three cells, one under the other
QImage TaskFinished(int w, int h);   // 4 x 4 cells
QImage JadeFrame(int w, int h);      // one cell; the digits stand from x = 134
QImage Scenery(int index, int w, int h);

}  // namespace assets
