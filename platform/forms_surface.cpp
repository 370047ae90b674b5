#include "platform/forms_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace platform {

void Surface::Paint(QPainter& painter, QSize size) const {
  painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(backColor));
  if (!picture.isNull()) painter.drawImage(0, 0, picture);
  if (!drawing_.isNull()) painter.drawImage(0, 0, drawing_);
}

void Surface::Cls() { drawing_.fill(Qt::transparent); }

QImage& Surface::Drawing(QSize size) {
  const QSize wanted = drawing_.size().expandedTo(size);
  if (wanted != drawing_.size()) {
    // The drawing grows with its window and keeps what was drawn.
    QImage grown(wanted.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!drawing_.isNull()) {
      QPainter painter(&grown);
      painter.drawImage(0, 0, drawing_);
    }
    drawing_ = std::move(grown);
  }
  return drawing_;
}

void Surface::PaintPicture(const Picture& source, double x, double y, double width, double height,
                           double srcX, double srcY, double srcWidth, double srcHeight,
                           double unitsPerPixel, QSize size) {
  if (source.isNull()) return;
  QImage& drawing = Drawing(size);
  QPainter painter(&drawing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const double u = unitsPerPixel;
  painter.drawImage(QRectF(x / u, y / u, width / u, height / u), source,
                    QRectF(srcX / u, srcY / u, srcWidth / u, srcHeight / u));
}

void Surface::PrintText(const std::string& text, double x, double y, const FontSpec& font,
                        Color color, double unitsPerPixel, QSize size) {
  if (text.empty()) return;
  QImage& drawing = Drawing(size);
  QPainter painter(&drawing);
  const QFont qfont = ToQFont(font);
  painter.setFont(qfont);
  painter.setPen(ToQColor(color));
  const QFontMetricsF metrics(qfont);
  painter.drawText(QPointF(x / unitsPerPixel, y / unitsPerPixel + metrics.ascent()),
                   QString::fromStdString(text));
}

Color Surface::Point(double x, double y, double unitsPerPixel) const {
  const QPoint pixel(static_cast<int>(std::floor(x / unitsPerPixel)),
                     static_cast<int>(std::floor(y / unitsPerPixel)));
  QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
  dot.fill(ToQColor(backColor));
  QPainter painter(&dot);
  if (!picture.isNull()) painter.drawImage(QPoint(0, 0), picture, QRect(pixel, QSize(1, 1)));
  if (!drawing_.isNull()) painter.drawImage(QPoint(0, 0), drawing_, QRect(pixel, QSize(1, 1)));
  painter.end();
  return FromQColor(dot.pixelColor(0, 0));
}

}  // namespace platform
