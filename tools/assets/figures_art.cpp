/*
 * Each picture function paints one still image from nothing but its arguments. It starts from a
 * transparent Blank image, turns smoothing on and paints back to front, so later shapes cover
 * earlier ones and the order of the steps is part of the drawing. The symbol functions at the end
 * differ: they paint into a square of the caller's painter, leave their pen or brush set on it,
 * and share the signature that RoundButton expects. Most measures are fractions of the size, but
 * some are fixed pixels and limit how small a picture may be.
 */
#include "tools/assets/figures_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace assets {
namespace {

// Wraps the hue so that callers can multiply an index freely: 200 + 5 * 37 = 385 becomes 25. The
// hue must not be negative, and s and v are not wrapped, so they have to stay within 0 to 255.
QColor Hsv(int h, int s, int v) { return QColor::fromHsv(h % 360, s, v); }

}  // namespace

QImage Avatar(int index, int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  // Odd indices get the long hair; the remainders of the same index by 3, 4 and 5 choose the other
  // features, so an index gives the same face each time.
  const bool female = index % 2 == 1;
  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0, Hsv(200 + index * 37, 70, 235));
  bg.setColorAt(1, Hsv(200 + index * 37, 120, 150));
  p.setBrush(bg);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
  // The shoulders' ellipse is centred below the bottom edge, so the clip keeps it off the
  // outermost pixels, where the frame line runs.
  p.setClipRect(QRectF(1, 1, w - 2, h - 2));
  // Index 7 gives saturation 60 + 3 * 15 = 105 and value 245 - 1 * 12 = 233.
  const QColor skin = Hsv(28, 60 + (index % 4) * 15, 245 - (index % 3) * 12);
  const QColor hair =
      index % 5 == 0 ? QColor(120, 70, 30) : Hsv(20 + index * 11, 80, 40 + index % 4 * 20);
  const QColor shirt = Hsv(index * 53, 170, 210);
  const double cx = w / 2.0, headR = w * 0.22;
  const double headY = h * 0.42;
  // Shoulders.
  p.setPen(Qt::NoPen);
  p.setBrush(shirt);
  p.drawEllipse(QPointF(cx, h * 1.02), w * 0.46, h * 0.3);
  p.setBrush(skin.darker(110));
  // The neck starts inside the head's ellipse, which is painted later and hides its upper edge.
  // The darker skin tone sets it apart from the face.
  p.drawRect(QRectF(cx - headR * 0.4, headY + headR * 0.7, headR * 0.8, h * 0.12));
  // Long hair behind the head.
  if (female) {
    p.setBrush(hair);
    // Painted after the shoulders and before the face, so the hair falls over the shirt but stays
    // behind the head.
    p.drawRoundedRect(QRectF(cx - headR * 1.25, headY - headR * 1.1, headR * 2.5, headR * 2.9),
                      headR, headR);
  }
  p.setBrush(skin);
  p.drawEllipse(QPointF(cx, headY), headR, headR * 1.12);
  // Hair on top.
  p.setBrush(hair);
  // A crescent: the first curve runs over the skull from left to right and peaks about 1.14 headR
  // above the head's centre, just over the face's 1.12. The second returns along the forehead at
  // about 0.58 headR.
  QPainterPath top;
  top.moveTo(cx - headR * 1.08, headY - headR * 0.05);
  top.cubicTo(cx - headR * 1.1, headY - headR * 1.5, cx + headR * 1.1, headY - headR * 1.5,
              cx + headR * 1.08, headY - headR * 0.05);
  top.cubicTo(cx + headR * 0.6, headY - headR * 0.7, cx - headR * 0.3, headY - headR * 0.8,
              cx - headR * 1.08, headY - headR * 0.05);
  p.drawPath(top);
  // Face.
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(QPointF(cx - headR * 0.38, headY + headR * 0.08), headR * 0.1, headR * 0.13);
  p.drawEllipse(QPointF(cx + headR * 0.38, headY + headR * 0.08), headR * 0.1, headR * 0.13);
  p.setPen(QPen(QColor(150, 60, 60), std::max(1.0, w / 60.0)));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. From 200
  // over 140 degrees is the lower part of the ellipse, a smile.
  p.drawArc(QRectF(cx - headR * 0.35, headY + headR * 0.2, headR * 0.7, headR * 0.5), 200 * 16,
            140 * 16);
  if (index % 3 == 2) {  // glasses
    // The brush is still empty from the mouth, so the eyes stay visible through the lenses.
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.drawEllipse(QPointF(cx - headR * 0.38, headY + headR * 0.08), headR * 0.24, headR * 0.2);
    p.drawEllipse(QPointF(cx + headR * 0.38, headY + headR * 0.08), headR * 0.24, headR * 0.2);
  }
  return img;
}

QImage Digit(int n, int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  DrawFitted(p, QRectF(0, 0, w, h), QString::number(n), QColor(255, 226, 60), h * 0.72,
             QColor(90, 30, 0));
  return img;
}

QImage GapBadge(const QString& left, double gapLeft, double gapWidth, const QString& right, int w,
                int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), QColor(70, 40, 20, 220), QColor(30, 16, 8, 220),
            QColor(230, 180, 80), h * 0.45);
  QColor text(255, 230, 150);
  // The left text ends one pixel before the gap: with gapLeft 60 it spans 3 to 59. gapLeft must be
  // above 4, or the rectangle has no width.
  DrawFitted(p, QRectF(3, 1, gapLeft - 4, h - 2), left, text, h * 0.66);
  double after = gapLeft + gapWidth;
  // Starts one pixel inside the gap and ends at w - 1, whatever the gap's width.
  DrawFitted(p, QRectF(after - 1, 1, w - after, h - 2), right, text, h * 0.66);
  // The gap is a darker well for the number.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(QRectF(gapLeft, 3, gapWidth, h - 6), 3, 3);
  return img;
}

QImage Banner(const QString& text, int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  DrawPanel(p, QRectF(1, 1, w - 2, h - 2), QColor(40, 70, 120, 230), QColor(12, 30, 70, 230),
            QColor(250, 210, 100), 10);
  DrawFitted(p, QRectF(8, 4, w - 16, h - 8), text, QColor(255, 236, 140), h * 0.36,
             QColor(0, 0, 0, 160));
  return img;
}

QImage Arrow(int direction, int w, int h, QColor colour) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  // An arrow pointing down in a unit box, turned to the direction.
  QPainterPath path;
  path.moveTo(0.3, 0.0);
  path.lineTo(0.7, 0.0);
  path.lineTo(0.7, 0.45);
  path.lineTo(0.95, 0.45);
  path.lineTo(0.5, 1.0);
  path.lineTo(0.05, 0.45);
  path.lineTo(0.3, 0.45);
  path.closeSubpath();
  QTransform t;
  const bool sideways = direction == 1 || direction == 3;
  // A sideways arrow is built with width and height swapped, because the quarter turn swaps them
  // back and the arrow then fills the picture.
  double bw = sideways ? h : w, bh = sideways ? w : h;
  // QTransform applies the last call first: scale the unit box, centre it on the origin, turn it,
  // move it to the picture's centre. For 40 x 20 and direction 1 the tip (0.5, 1) becomes (10,
  // 40), then (0, 20), then (-20, 0), and lands at (0, 10), the middle of the left edge.
  t.translate(w / 2.0, h / 2.0);
  t.rotate(direction * 90);
  t.translate(-bw / 2.0, -bh / 2.0);
  t.scale(bw, bh);
  p.setBrush(colour);
  p.setPen(QPen(colour.darker(200), 1));
  // Maps the path rather than the painter, so the outline stays one pixel wide instead of being
  // scaled with the box.
  p.drawPath(t.map(path));
  return img;
}

QImage ReadyMark(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), QColor(120, 220, 100), QColor(30, 140, 40),
            QColor(20, 80, 20), h * 0.4);
  QPainterPath tick;
  // The tick's x positions are fixed and only its heights follow h. The caption starts at 26,
  // right of the tick, and needs w above 30.
  tick.moveTo(8, h * 0.52);
  tick.lineTo(14, h * 0.78);
  tick.lineTo(24, h * 0.24);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  DrawFitted(p, QRectF(26, 1, w - 30, h - 2), "准备", Qt::white, h * 0.66, QColor(0, 60, 0, 160));
  return img;
}

QImage Stamp(const QString& text, QColor colour, int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  // With the origin at the centre, the rings and the text are laid out around (0, 0) and tilt
  // together, counterclockwise.
  p.translate(w / 2.0, h / 2.0);
  p.rotate(-14);
  // The radii stay under half the picture to leave room for the tilt and the pen: at 100 x 50 the
  // turned ellipse reaches about 22 of the 25 pixels above the centre.
  double rw = w * 0.44, rh = h * 0.4;
  p.setBrush(QColor(255, 255, 255, 40));
  p.setPen(QPen(colour, 4));
  p.drawEllipse(QPointF(0, 0), rw, rh);
  p.setPen(QPen(colour, 1.5));
  p.drawEllipse(QPointF(0, 0), rw - 6, rh - 6);
  DrawFitted(p, QRectF(-rw + 10, -rh * 0.45, 2 * rw - 20, rh * 0.9), text, colour, h * 0.3);
  return img;
}

QImage VipBadge(int level, int phase, int w, int h) {
  static const QColor kLevel[] = {QColor(112, 245, 137), QColor(2, 101, 237),  QColor(255, 255, 0),
                                  QColor(235, 36, 36),   QColor(181, 46, 238), QColor(255, 132, 0)};
  // Levels outside 1 to 6 take the nearest end, so 0 reads the first colour and 9 the last. The
  // caption below clamps in the same way, so colour and number agree.
  QColor c = kLevel[std::clamp(level, 1, 6) - 1];
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  // A shield with V and the level; a glint moves across with the phase.
  QPainterPath shield;
  shield.moveTo(w * 0.1, h * 0.08);
  shield.lineTo(w * 0.9, h * 0.08);
  shield.lineTo(w * 0.9, h * 0.5);
  shield.quadTo(w * 0.88, h * 0.82, w * 0.5, h * 0.97);
  shield.quadTo(w * 0.12, h * 0.82, w * 0.1, h * 0.5);
  shield.closeSubpath();
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, c.lighter(140));
  g.setColorAt(1, c.darker(150));
  p.setBrush(g);
  p.setPen(QPen(QColor(60, 40, 0), 1.2));
  p.drawPath(shield);
  // The clip confines the glint to the shield; restoring drops it again before the caption is
  // drawn.
  p.save();
  p.setClipPath(shield);
  // A slanted band 0.3 w wide that moves 0.3 w per phase: phase 0 starts at -0.2 w, phase 1 at 0.1
  // w. Both end stops are fully transparent, so the gradient adds nothing beyond the band.
  QLinearGradient glint(w * (phase * 0.3 - 0.2), 0, w * (phase * 0.3 + 0.1), h);
  glint.setColorAt(0, QColor(255, 255, 255, 0));
  glint.setColorAt(0.5, QColor(255, 255, 255, 150));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(0, 0, w, h), glint);
  p.restore();
  DrawFitted(p, QRectF(0, h * 0.1, w, h * 0.7), QString("V%1").arg(std::clamp(level, 1, 6)),
             Qt::white, h * 0.5, QColor(40, 20, 0));
  return img;
}

QImage VipPanel(int level, int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  DrawPanel(p, QRectF(1, 1, w - 2, h - 2), QColor(90, 40, 120), QColor(30, 10, 50),
            QColor(240, 200, 90), 14);
  // The rows below sit at fixed heights, from this badge at 24 to the last line ending at 256, so
  // the panel must be taller than that.
  QImage badge = VipBadge(level, 1, 82, 70);
  p.drawImage(QPointF((w - 82) / 2.0, 24), badge);
  DrawFitted(p, QRectF(10, 104, w - 20, 40), QString("VIP%1 会员").arg(level),
             QColor(255, 224, 110), 30, QColor(0, 0, 0, 160));
  // One star per level.
  for (int i = 0; i < level; ++i) {
    // Centres the row for any count: level 3 gives offsets -30, 0 and 30, level 2 gives -15 and
    // 15. Level 0 draws no star.
    double x = w / 2.0 + (i - (level - 1) / 2.0) * 30, y = 170;
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
      // Ten corners 36 degrees apart alternate between radius 12 and 5. Starting at -90 degrees
      // puts the first point at the top, since y grows downwards.
      double r = k % 2 ? 5 : 12, a = -M_PI / 2 + k * M_PI / 5;
      QPointF pt(x + r * std::cos(a), y + r * std::sin(a));
      if (k == 0)
        star.moveTo(pt);
      else
        star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawPath(star);
  }
  DrawFitted(p, QRectF(20, 200, w - 40, 26), "尊贵身份 专属标识", QColor(230, 220, 255), 18);
  DrawFitted(p, QRectF(20, 230, w - 40, 26), "开通会员 享受更多特权", QColor(230, 220, 255), 18);
  return img;
}

QImage PrizeTile(const QString& title, int index, int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), Hsv(30 + index * 29, 60, 250),
            Hsv(30 + index * 29, 140, 200), QColor(120, 90, 40), 8);
  // A gift box above the name.
  QRectF box(w * 0.3, h * 0.1, w * 0.4, h * 0.3);
  p.setPen(QPen(QColor(120, 30, 30), 1));
  p.setBrush(QColor(220, 60, 60));
  p.drawRect(box);
  p.setBrush(QColor(255, 215, 80));
  p.drawRect(QRectF(box.center().x() - 3, box.top(), 6, box.height()));
  QString text = title;
  // A hyphen in the title marks a line break. The wrap-anywhere flag also breaks long names that
  // have no spaces.
  text.replace('-', '\n');
  p.setFont(UiFont(12));
  p.setPen(QColor(60, 20, 0));
  p.drawText(QRectF(3, h * 0.44, w - 6, h * 0.54), Qt::AlignCenter | Qt::TextWrapAnywhere, text);
  return img;
}

void CloseSymbol(QPainter& p, const QRectF& r, QColor c) {
  // The stroke is a fifth of the square but at least 1.5 pixels: 20 wide gives 4, 5 wide gives
  // 1.5. The round caps reach half a stroke beyond the square.
  p.setPen(QPen(c, std::max(1.5, r.width() / 5), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

void PlusSymbol(QPainter& p, const QRectF& r, QColor c) {
  p.setPen(QPen(c, std::max(1.5, r.width() / 5), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
}

void MinusSymbol(QPainter& p, const QRectF& r, QColor c) {
  p.setPen(QPen(c, std::max(1.5, r.width() / 5), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void QuestionSymbol(QPainter& p, const QRectF& r, QColor c) {
  // The square grows by 3 pixels on each side because DrawFitted would otherwise shrink the glyph
  // to the smaller square.
  DrawFitted(p, r.adjusted(-3, -3, 3, 3), "?", c, r.height() * 1.5);
}

void SmileySymbol(QPainter& p, const QRectF& r, QColor c) {
  p.setPen(QPen(c, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(r);
  p.setBrush(c);
  p.drawEllipse(QPointF(r.left() + r.width() * 0.33, r.top() + r.height() * 0.38), 1, 1.3);
  p.drawEllipse(QPointF(r.left() + r.width() * 0.67, r.top() + r.height() * 0.38), 1, 1.3);
  p.setBrush(Qt::NoBrush);
  p.drawArc(r.adjusted(r.width() * 0.22, r.height() * 0.2, -r.width() * 0.22, -r.height() * 0.2),
            200 * 16, 140 * 16);
}

void SpeechSymbol(QPainter& p, const QRectF& r, QColor c) {
  QPainterPath bubble;
  // The body takes the upper three quarters. The tail's base lies just inside it at 70% of the
  // height, and its tip touches the bottom edge.
  bubble.addRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.75), 3, 3);
  bubble.moveTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.7);
  bubble.lineTo(r.left() + r.width() * 0.2, r.bottom());
  bubble.lineTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.7);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(bubble.simplified());
}

void CigaretteSymbol(QPainter& p, const QRectF& r, QColor c) {
  // A pack with two cigarettes sticking out.
  p.setPen(QPen(c.darker(160), 1));
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.18, r.height() * 0.4));
  p.drawRect(QRectF(r.left() + r.width() * 0.55, r.top() + 2, r.width() * 0.18, r.height() * 0.4));
  p.setBrush(c);
  // The pack comes last and starts at 30% of the height, so it covers the lower ends of the
  // cigarettes.
  p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7));
}

}  // namespace assets
