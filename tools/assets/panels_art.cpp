#include "tools/assets/panels_art.h"

#include <QLinearGradient>

#include "tools/assets/draw.h"

namespace assets {
namespace {

const QColor kNight(16, 26, 58);
const QColor kDeep(6, 10, 28);
const QColor kGoldRim(214, 176, 92);

// The whole picture: a night-blue gradient in a double gold rim, a darker title band and a
// thin line under it.
void PanelGround(QPainter& p, int w, int h) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kNight);
  g.setColorAt(1, kDeep);
  p.fillRect(QRect(0, 0, w, h), g);
  QLinearGradient band(0, 0, 0, 44);
  band.setColorAt(0, QColor(44, 30, 86));
  band.setColorAt(1, QColor(20, 16, 48));
  p.fillRect(QRectF(3, 3, w - 6, 41), band);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGoldRim, 3));
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
  p.setPen(QPen(kGoldRim.darker(150), 1));
  p.drawRect(QRectF(5.5, 5.5, w - 11, h - 11));
  p.setPen(QPen(kGoldRim, 1));
  p.drawLine(QPointF(8, 45.5), QPointF(w - 8, 45.5));
}

// A sunken box with a faint rim.
void Well(QPainter& p, const QRectF& r, QColor fill = QColor(8, 14, 36)) {
  p.setPen(QPen(QColor(80, 100, 150), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, 5, 5);
}

void Caption(QPainter& p, const QRectF& r, const QString& text, QColor colour, double px,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  p.setFont(UiFont(px, true));
  p.setPen(colour);
  p.drawText(r, align, text);
}

}  // namespace

QImage MatchListPanel(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  PanelGround(p, w, h);
  // The list: five rows from (15, 55), 65 apart, and the paging strip under them.
  Well(p, QRectF(10.5, 50.5, 334, 312));
  Well(p, QRectF(120.5, 368.5, 224, 26), QColor(20, 24, 56));
  // The detail column: name, fields, description, prizes, and the sign-up strip.
  p.setPen(QPen(kGoldRim.darker(130), 1));
  p.drawLine(QPointF(352.5, 52), QPointF(352.5, h - 10));
  Well(p, QRectF(372.5, 18.5, 206, 30), QColor(30, 20, 70));
  Well(p, QRectF(372.5, 134.5, 206, 88), QColor(12, 22, 46));
  Well(p, QRectF(360.5, 322.5, 250, 36), QColor(24, 14, 40));
  return img;
}

QImage RankingPanel(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  PanelGround(p, w, h);
  DrawFitted(p, QRectF(14, 9, 110, 30), "比赛排名", QColor(255, 204, 50), 20,
             QColor(0, 0, 0, 160));
  // The ranking: a header row and ten rows of 28 pixels from (23, 68), striped.
  Well(p, QRectF(18.5, 64.5, 300, 320));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 60, 120, 160));
  p.drawRect(QRectF(20, 68, 297, 28));
  for (int d = 1; d <= 10; d += 2) {
    p.setBrush(QColor(255, 255, 255, 14));
    p.drawRect(QRectF(20, 68 + 28 * d, 297, 28));
  }
  // The own standing: captions left of the three labels at x 486.
  const QColor gold(255, 214, 120);
  Well(p, QRectF(350.5, 64.5, 252, 150), QColor(14, 22, 52));
  Caption(p, QRectF(362, 76, 120, 24), "我的名次：", gold, 15);
  Caption(p, QRectF(362, 126, 120, 24), "我的积分：", gold, 15);
  Caption(p, QRectF(362, 181, 120, 24), "与第一名差：", gold, 15);
  // The rules and the time left.
  Well(p, QRectF(350.5, 228.5, 252, 118), QColor(12, 20, 44));
  Caption(p, QRectF(358, 228, 200, 16), "比赛说明", QColor(96, 197, 255), 11);
  Well(p, QRectF(350.5, 360.5, 200, 30), QColor(24, 14, 40));
  return img;
}

QImage LastSessionCard(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), QColor(58, 40, 96), QColor(20, 14, 44), kGoldRim,
            8);
  // The row's own place: name, start and state along the top.
  p.setPen(QPen(kGoldRim.darker(140), 1));
  p.drawLine(QPointF(8, 52.5), QPointF(w - 8, 52.5));
  // Captions of the four lines from top 60, 27 apart, whose values start at left 96.
  const char* const captions[] = {"我的名次：", "我的奖励：", "本场冠军：", "冠军奖励："};
  for (int k = 0; k < 4; ++k) {
    Caption(p, QRectF(12, 58 + 27 * k, 84, 22), captions[k], QColor(230, 200, 140), 13);
  }
  return img;
}

}  // namespace assets
