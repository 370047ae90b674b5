#include "table/design_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace table::art {
namespace {

QImage Blank(int w, int h, QColor fill = Qt::transparent) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

QFont Song(double pixelSize, bool bold = true) {
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  f.setPixelSize(int(pixelSize));
  f.setBold(bold);
  return f;
}

const QColor kGold(232, 190, 80);
const QColor kWoodDark(74, 40, 16);
const QColor kWoodLight(150, 92, 42);
const QColor kPaper(250, 240, 214);
const QColor kInk(70, 40, 16);

// A rounded plate in a gold rim, inset from the picture's edge, with a white caption centred.
QImage CaptionPlate(int w, int h, double inset, QColor fill, double fontPx, const QString& text) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(fill);
  p.setPen(QPen(kGold, 2));
  p.drawRoundedRect(QRectF(inset, inset, w - 2 * inset, h - 2 * inset), 6, 6);
  p.setPen(Qt::white);
  p.setFont(Song(fontPx));
  p.drawText(img.rect(), Qt::AlignCenter, text);
  return img;
}

// A framed panel: dark wood with a gold rim.
void Frame(QPainter& p, int w, int h) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(120, 70, 30));
  g.setColorAt(1, QColor(70, 36, 14));
  p.fillRect(0, 0, w, h, g);
  p.setPen(QPen(kGold, 3));
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
}

}  // namespace

QImage TableBackground16(int width, int height) {
  // No dithering: flat 5-6-5 bands show better on a 16-bit screen than dither noise.
  return TableBackground(width, height)
      .convertToFormat(QImage::Format_RGB16, Qt::ThresholdDither)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage TableBackground(int width, int height) {
  // Not cleared first: the opaque felt covers every pixel, and the painter fills this large
  // picture on its worker threads, where its memory is first touched.
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient felt(width / 2.0, height * 0.45, width * 0.65);
  felt.setColorAt(0, QColor(38, 128, 72));
  felt.setColorAt(1, QColor(12, 64, 34));
  p.fillRect(img.rect(), felt);
  // A faint oval marks the playing area.
  p.setPen(QPen(QColor(255, 255, 255, 28), width / 256.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(width * 0.14, height * 0.2, width * 0.72, height * 0.52));
  // The bottom strip behind the own panel and the buttons.
  QLinearGradient strip(0, height * 0.86, 0, height);
  strip.setColorAt(0, QColor(30, 22, 14, 200));
  strip.setColorAt(1, QColor(10, 8, 6, 230));
  p.fillRect(QRectF(0, height * 0.86, width, height * 0.14), strip);
  // The top strip behind the other seats' panels.
  p.fillRect(QRectF(0, 0, width, height * 0.11), QColor(0, 0, 0, 70));
  return img;
}

QImage Skin() {
  QImage img = Blank(46, 220);
  QPainter p(&img);
  QLinearGradient title(0, 0, 0, 20);
  title.setColorAt(0, QColor(120, 64, 26));
  title.setColorAt(1, kWoodDark);
  p.fillRect(QRect(0, 0, 46, 20), title);
  p.fillRect(QRect(0, 20, 46, 200), kWoodDark);
  // Inner bevel along the sides and bottom, matching the cuts at 8 and 38 across, 212 down.
  p.fillRect(QRect(6, 20, 2, 192), kWoodLight);
  p.fillRect(QRect(38, 20, 2, 192), kWoodLight);
  p.fillRect(QRect(0, 212, 46, 2), kWoodLight);
  p.setPen(QColor(200, 140, 70));
  p.drawLine(0, 0, 45, 0);
  return img;
}

QImage TitleButton(ChromeButton which, int state) {
  QImage img = Blank(16, 16);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QColor plate = state == 3   ? QColor(60, 30, 10)
                 : state == 2 ? QColor(190, 70, 40)
                              : QColor(110, 60, 24);
  p.setBrush(plate);
  p.setPen(QColor(230, 180, 110));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  p.setPen(QPen(Qt::white, 2));
  if (which == ChromeButton::kClose) {
    p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
    p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
  } else {
    p.drawLine(QPointF(4, 11), QPointF(12, 11));
  }
  return img;
}

QImage OverlayCover() {
  QImage img = Blank(866, 147, kWoodDark);
  QPainter p(&img);
  QLinearGradient wood(0, 0, 0, 147);
  wood.setColorAt(0, kWoodLight);
  wood.setColorAt(0.5, kWoodDark);
  wood.setColorAt(1, kWoodLight);
  p.fillRect(img.rect(), wood);
  p.fillRect(QRect(10, 10, 846, 127), QColor(20, 24, 28));
  return img;
}

QImage CancelAutoPlay(bool lit) {
  QImage img = Blank(97, 22);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(lit ? QColor(40, 150, 60) : QColor(20, 96, 40));
  p.setPen(QPen(lit ? QColor(255, 220, 120) : kGold, 1.5));
  p.drawRoundedRect(QRectF(1, 1, 95, 20), 5, 5);
  p.setPen(lit ? Qt::white : QColor(235, 235, 210));
  p.setFont(Song(14));
  p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("取消托管"));
  return img;
}

QImage CountdownDigit(int digit) {
  QImage img = Blank(111, 133);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  QFont f = Song(120);
  path.addText(0, 0, f, QString::number(digit));
  QRectF b = path.boundingRect();
  path.translate(55.5 - b.center().x(), 66.5 - b.center().y());
  QLinearGradient g(0, 0, 0, 133);
  g.setColorAt(0, QColor(255, 236, 140));
  g.setColorAt(1, QColor(200, 130, 20));
  p.setPen(QPen(QColor(90, 50, 0), 4));
  p.setBrush(g);
  p.drawPath(path);
  return img;
}

QImage TurnClock() {
  QImage img = Blank(54, 54);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(250, 240, 210));
  p.setPen(QPen(kGold, 4));
  p.drawEllipse(QRectF(3, 3, 48, 48));
  return img;
}

QImage TurnArrow() {
  QImage img = Blank(44, 30);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kGold);
  p.setPen(Qt::NoPen);
  const QPointF pts[] = {{0, 10}, {26, 10}, {26, 0}, {44, 15}, {26, 30}, {26, 20}, {0, 20}};
  p.drawPolygon(pts, 7);
  return img;
}

QImage SeatMarker() {
  return CaptionPlate(45, 35, 1, QColor(200, 40, 40), 18, QStringLiteral("抗"));
}

QImage ReadyMark() {
  return CaptionPlate(70, 29, 1, QColor(30, 140, 60), 17, QStringLiteral("准备"));
}

QImage BottomBar() {
  QImage img = Blank(312, 115);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 115);
  g.setColorAt(0, kWoodLight);
  g.setColorAt(1, kWoodDark);
  p.setBrush(g);
  p.setPen(QPen(QColor(200, 150, 80), 2));
  p.drawRoundedRect(QRectF(1, 1, 310, 130), 10, 10);
  return img;
}

QImage CornerBird() {
  QImage img = Blank(75, 74);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(250, 210, 60));
  p.setPen(QPen(QColor(120, 70, 10), 2));
  p.drawEllipse(QRectF(14, 22, 46, 40));  // body
  p.drawEllipse(QRectF(40, 10, 26, 24));  // head
  p.setBrush(QColor(240, 120, 20));
  const QPointF beak[] = {{64, 20}, {74, 24}, {64, 28}};
  p.drawPolygon(beak, 3);
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(54, 17, 4, 4));
  return img;
}

QImage LevelBoard() {
  QImage img = Blank(80, 120);
  QPainter p(&img);
  p.setBrush(QColor(60, 30, 10, 220));
  p.setPen(QPen(kGold, 2));
  p.drawRoundedRect(QRectF(1, 1, 78, 118), 6, 6);
  p.setPen(kGold);
  p.setFont(Song(12));
  const char* rows[] = {"我方", "对方", "本局"};
  for (int i = 0; i < 3; ++i)
    p.drawText(QRectF(4, 10 + 39 * i, 44, 20), Qt::AlignLeft, QString::fromUtf8(rows[i]));
  return img;
}

QImage WatchCardsBoard() {
  QImage img = Blank(227, 48);
  QPainter p(&img);
  p.setBrush(QColor(20, 20, 20, 200));
  p.setPen(QPen(kGold, 2));
  p.drawRoundedRect(QRectF(1, 1, 225, 46), 8, 8);
  return img;
}

QImage CardMove() {
  QImage img = Blank(78, 104);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::white);
  p.setPen(QColor(80, 80, 80));
  p.drawRoundedRect(QRectF(0.5, 0.5, 77, 103), 5, 5);
  p.setBrush(QColor(40, 70, 160));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(5, 5, 68, 94), 4, 4);
  return img;
}

QImage DealPile() {
  QImage img = Blank(100, 140);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Four backs, each a little higher and further left than the one below it.
  for (int k = 3; k >= 0; --k) {
    const QRectF card(6.5 + 4 * k, 4.5 + 3 * k, 78, 118);
    p.setBrush(Qt::white);
    p.setPen(QColor(80, 80, 80));
    p.drawRoundedRect(card, 5, 5);
    p.setBrush(QColor(40, 70, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(card.adjusted(5, 5, -5, -5), 4, 4);
  }
  return img;
}

QImage WildFrame() {
  QImage img = Blank(80, 108);
  QPainter p(&img);
  p.setPen(QPen(QColor(255, 60, 60), 3));
  p.drawRoundedRect(QRectF(1.5, 1.5, 77, 105), 5, 5);
  return img;
}

QImage WindowIcon() {
  return CaptionPlate(32, 32, 2, QColor(200, 30, 30), 20, QStringLiteral("摞"));
}

QImage ShuffleBar() {
  QImage img = Blank(360, 40);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 40);
  g.setColorAt(0, QColor(255, 226, 120));
  g.setColorAt(0.5, QColor(228, 178, 56));
  g.setColorAt(1, QColor(176, 126, 30));
  p.setBrush(g);
  p.setPen(QPen(QColor(130, 90, 20), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 359, 39), 8, 8);
  return img;
}

QImage InfoCardBack() {
  QImage img = Blank(238, 341);
  QPainter p(&img);
  Frame(p, 238, 341);
  p.fillRect(QRectF(10, 24, 218, 310), kPaper);
  p.setPen(kInk);
  p.setFont(Song(14, true));
  static const char* const kTitles[9] = {"玩家昵称", "性别",     "所在地",   "积分",    "会员等级",
                                         "登录次数", "掉线次数", "胜场次数", "败场次数"};
  // The value labels' tops, in twips: each title stands on its label's line.
  static const int kTopsTw[9] = {480, 960, 1440, 1935, 2445, 2955, 3450, 3960, 4440};
  for (int k = 0; k < 9; ++k) {
    const double top = kTopsTw[k] / 15.0;
    p.drawText(QRectF(18, top - 2, 104, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(kTitles[k]) + QStringLiteral("："));
  }
  return img;
}

QImage RulesBack() {
  QImage img = Blank(345, 537);
  QPainter p(&img);
  Frame(p, 345, 537);
  p.setPen(kGold);
  p.setFont(Song(20, true));
  p.drawText(QRectF(0, 10, 345, 36), Qt::AlignCenter, QStringLiteral("规则"));
  // The text area: Label2 stands at (240, 840) twips, 4650 x 7020.
  p.fillRect(QRectF(12, 52, 321, 476), kPaper);
  p.setPen(QPen(kGold, 1));
  p.drawRect(QRectF(12.5, 52.5, 320, 475));
  return img;
}

QImage DialectTip() {
  QImage img = Blank(115, 26);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(255, 255, 225));
  p.setPen(QPen(kInk, 1));
  p.drawRect(QRectF(0.5, 0.5, 114, 25));
  p.setFont(Song(13, false));
  p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("双击选择方言"));
  return img;
}

QImage CardPointer() {
  QImage img = Blank(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A small card behind the arrow, tilted as if picked up.
  p.save();
  p.translate(17, 13);
  p.rotate(12);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0, 0, 11, 15), 2, 2);
  p.setBrush(QColor(200, 30, 30));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(3, 4, 5, 6));
  p.restore();
  // The arrow, its tip on the hot spot in the top-left corner.
  QPainterPath arrow;
  arrow.moveTo(1, 1);
  arrow.lineTo(1, 20);
  arrow.lineTo(6, 15);
  arrow.lineTo(10, 23);
  arrow.lineTo(13, 21);
  arrow.lineTo(9, 14);
  arrow.lineTo(15, 14);
  arrow.closeSubpath();
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(arrow);
  return img;
}

}  // namespace table::art
