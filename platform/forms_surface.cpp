#include "platform/forms_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace platform {

void Surface::Paint(QPainter& painter, QSize size) const {
  painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(backColor));
  if (!picture.isNull()) painter.drawImage(0, 0, picture);
  if (!drawing_.isNull()) painter.drawImage(0, 0, drawing_);
  DrawCopies(painter);
}

void Surface::Cls() {
  copies_.clear();
  drawing_.fill(Qt::transparent);
}

void Surface::DrawCopies(QPainter& painter) const {
  if (copies_.empty()) return;
  const QRectF shown = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const Copy& c : copies_) {
    const QRectF dest = c.dest & QRectF(QPointF(0, 0), c.extent);
    if (dest.isEmpty() || (!shown.isNull() && !shown.intersects(dest))) continue;
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), c.extent), Qt::IntersectClip);
    painter.drawImage(c.dest, c.source, c.src);
    painter.restore();
  }
  painter.restore();
}

void Surface::Flatten() {
  if (copies_.empty()) return;
  QImage& drawing = Drawing(extent_);
  QPainter painter(&drawing);
  DrawCopies(painter);
  copies_.clear();
}

QImage& Surface::Drawing(QSize size) {
  extent_ = extent_.expandedTo(size);
  const QSize wanted = drawing_.size().expandedTo(extent_);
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
  extent_ = extent_.expandedTo(size);
  const double u = unitsPerPixel;
  copies_.push_back({source, QRectF(x / u, y / u, width / u, height / u),
                     QRectF(srcX / u, srcY / u, srcWidth / u, srcHeight / u), extent_});
  if (copies_.size() > kMaxCopies) Flatten();
}

void Surface::PrintText(const std::string& text, double x, double y, const FontSpec& font,
                        Color color, double unitsPerPixel, QSize size) {
  if (text.empty()) return;
  Flatten();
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
  painter.translate(-pixel);
  DrawCopies(painter);
  painter.end();
  return FromQColor(dot.pixelColor(0, 0));
}

}  // namespace platform
