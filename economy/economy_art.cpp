/*
 * Paints the economy's window backgrounds and frames in code. Each public function takes a clear
 * canvas from Blank, opens a painter on it and draws rounded shapes, with Panel giving the filled
 * ones their gold rim. Nothing is kept between calls: a call paints anew and returns an image the
 * caller owns.
 */
#include "economy/economy_art.h"

#include <QPainter>

namespace economy::art {
namespace {

const QColor kWood(96, 58, 28);
const QColor kWoodDark(52, 30, 12);
const QColor kGold(222, 184, 96);

// A rounded panel with a gold rim.
void Panel(QPainter& p, const QRectF& r, QColor fill, double radius) {
  p.setBrush(fill);
  p.setPen(QPen(kGold, 2));
  p.drawRoundedRect(r, radius, radius);
}

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels; without the fill the corners outside the rounded
  // shapes would show them.
  img.fill(Qt::transparent);
  return img;
}

}  // namespace

QImage GoodsWindowBackground(int width, int height) {
  QImage img = Blank(width, height);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The 2-wide pen is centred on the outline, so an inset of 1 keeps its outer half inside the
  // image.
  Panel(p, QRectF(1, 1, width - 2, height - 2), kWood, 10);
  // The shelves of twelve stacks on the left, the details on the right.
  Panel(p, QRectF(20, 38, 262, 228), kWoodDark, 6);
  // The coordinates are fixed: this panel reaches x = 288 + 136 = 424 and y = 36 + 236 = 272
  // whatever the window's size.
  Panel(p, QRectF(288, 36, 136, 236), kWoodDark, 6);
  p.setPen(kGold);
  QFont font("宋体");
  font.setPixelSize(16);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(20, 8, 200, 26), Qt::AlignLeft | Qt::AlignVCenter, "我的道具");
  return img;
}

QImage SelectionFrame(int size) {
  QImage img = Blank(size, size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 220, 60), 3));
  // Half of the 3-wide pen is 1.5, so the stroke's outer edge falls exactly on the image's border.
  p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 5, 5);
  return img;
}

QImage ExchangeShopBackground(int width, int height) {
  QImage img = Blank(width, height);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Panel(p, QRectF(1, 1, width - 2, height - 2), QColor(22, 64, 38), 12);
  p.setPen(kGold);
  QFont font("宋体");
  font.setPixelSize(22);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(0, 18, width, 36), Qt::AlignCenter, "翡翠兑换");
  return img;
}

QImage ExchangeSlotFrame(int size) {
  QImage img = Blank(size, size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Panel(p, QRectF(1, 1, size - 2, size - 2), QColor(240, 232, 205), 8);
  return img;
}

}  // namespace economy::art
