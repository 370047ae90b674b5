#pragma once
// The pictures of the economy's own windows that are not numbered resources: their backgrounds
// and frames, drawn once in code.
#include <QImage>

namespace economy::art {

QImage GoodsWindowBackground(int width, int height);  // the goods window: shelves and details
QImage SelectionFrame(int size);                      // around the selected stack
QImage ExchangeShopBackground(int width, int height);
QImage ExchangeSlotFrame(int size);  // behind one prize

}  // namespace economy::art
