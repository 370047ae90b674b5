#include "tools/assets/sheets_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "tools/assets/draw.h"

namespace assets {

QImage DigitColumn(int w, int h, bool gold) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  const double cell = h / 10.0;
  QColor face = gold ? QColor(255, 214, 60) : QColor(120, 240, 150);
  QColor edge = gold ? QColor(120, 50, 0) : QColor(0, 70, 30);
  for (int d = 0; d < 10; ++d) {
    DrawFitted(p, QRectF(0, d * cell, w, cell), QString::number(d), face, cell * 0.9, edge);
  }
  return img;
}

QImage LotteryBanner(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  const double cell = h / 3.0;
  for (int k = 0; k < 3; ++k) {
    QRectF r(2, k * cell + 2, w - 4, cell - 4);
    DrawPanel(p, r, QColor(200, 30, 30), QColor(110, 0, 10), QColor(255, 210, 80), cell * 0.3);
    // Bulbs round the edge; each cell lights every third one.
    for (int i = 0; i < 40; ++i) {
      double t = i / 40.0;
      QPointF at = t < 0.5
                       ? QPointF(r.left() + 12 + (r.width() - 24) * t * 2, r.top() + 6)
                       : QPointF(r.left() + 12 + (r.width() - 24) * (t - 0.5) * 2, r.bottom() - 6);
      p.setPen(Qt::NoPen);
      p.setBrush(i % 3 == k ? QColor(255, 250, 180) : QColor(150, 110, 40));
      p.drawEllipse(at, 3.5, 3.5);
    }
    DrawFitted(p, QRectF(r.left() + 10, r.top() + 10, 130, r.height() - 20), "幸运抽奖",
               QColor(255, 236, 120), 30, QColor(90, 0, 0));
    // The wells for the eleven prize digits (from x = 140, 40 apart).
    p.setBrush(QColor(60, 0, 0, 160));
    p.setPen(QPen(QColor(255, 210, 80, 160), 1));
    for (int i = 0; i < 11; ++i) {
      p.drawRoundedRect(QRectF(138 + 40 * i, k * cell + 33, 40, 57), 4, 4);
    }
  }
  return img;
}

QImage TaskFinished(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  const double cw = w / 4.0, ch = h / 4.0;
  for (int k = 0; k < 16; ++k) {
    QPointF c((k % 4 + 0.5) * cw, (k / 4 + 0.5) * ch);
    double turn = k * M_PI / 24;
    // Rotating rays behind a jade disc that swells and settles; flat colours keep the sheet
    // small.
    QPainterPath rays;
    for (int i = 0; i < 24; ++i) {
      double a = i * M_PI / 12 + turn, r = (i % 2 ? 0.25 : 0.46) * cw;
      QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
      if (i == 0)
        rays.moveTo(pt);
      else
        rays.lineTo(pt);
    }
    rays.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 110, 200));
    p.drawPath(rays);
    double r = cw * (0.2 + 0.02 * std::sin(k * M_PI / 4));
    p.setBrush(QColor(30, 160, 90));
    p.setPen(QPen(QColor(10, 80, 40), 3));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 235, 170));
    p.drawEllipse(c - QPointF(r * 0.35, r * 0.35), r * 0.3, r * 0.2);
    p.setBrush(QColor(10, 80, 40));
    p.drawEllipse(c, r * 0.3, r * 0.3);
    DrawFitted(p, QRectF(c.x() - cw * 0.45, c.y() + ch * 0.27, cw * 0.9, ch * 0.18), "任务完成",
               QColor(255, 236, 120), ch * 0.13, QColor(70, 30, 0));
  }
  return img;
}

QImage JadeFrame(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  DrawPanel(p, QRectF(1, 1, w - 2, h - 2), QColor(30, 110, 70, 230), QColor(8, 50, 30, 230),
            QColor(230, 200, 100), h * 0.3);
  DrawFitted(p, QRectF(12, 8, 118, h - 16), "获得翡翠", QColor(255, 236, 140), 26,
             QColor(0, 40, 10));
  p.setBrush(QColor(0, 0, 0, 90));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(130, 22, w - 146, 39), 6, 6);
  return img;
}

QImage Scenery(int index, int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, index ? QColor(250, 170, 110) : QColor(110, 170, 240));
  sky.setColorAt(1, index ? QColor(120, 60, 110) : QColor(220, 240, 255));
  p.fillRect(img.rect(), sky);
  for (int k = 0; k < 3; ++k) {  // hills
    QPainterPath hill;
    hill.moveTo(0, h);
    for (int x = 0; x <= w; x += 10) {
      hill.lineTo(x, h * (0.6 + 0.1 * k) + std::sin(x / 50.0 + k * 1.7 + index) * h * 0.06);
    }
    hill.lineTo(w, h);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(110 + 20 * k + 40 * index, 140, 160 - 30 * k));
    p.drawPath(hill);
  }
  return img;
}

}  // namespace assets
