/*
 * Paints playing cards as images with QPainter. CardFace, Joker and CardBack each start from a
 * blank image of the requested size, lay down a rounded panel, then add text and shapes on top.
 * Most measures are multiples of f, the card width divided by 86, so the drawing keeps its
 * proportions at other widths. DrawSuit is the piece they share: it builds one path inside a
 * square and fills it. It leaves its own pen and brush on the painter, so a caller must set both
 * again before drawing on.
 */
#include "tools/assets/cards_art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "tools/assets/draw.h"

namespace assets {

// Diamonds and hearts are red; any other value gives the near-black, just as DrawSuit's default
// case accepts any other value.
QColor SuitColour(int suit) {
  return suit == 0 || suit == 2 ? QColor(206, 18, 24) : QColor(18, 18, 22);
}

namespace {

// One closed outline that starts at the bottom point, climbs the left side to the notch at 22% of
// the height, and comes down the right side with mirrored control points. Change both sides
// together or the heart turns lopsided.
QPainterPath Heart(const QRectF& b) {
  QPainterPath path;
  double x = b.x(), y = b.y(), w = b.width(), h = b.height();
  path.moveTo(x + w / 2, y + h);
  path.cubicTo(x + w * 0.1, y + h * 0.62, x - w * 0.04, y + h * 0.28, x + w * 0.22, y + h * 0.06);
  path.cubicTo(x + w * 0.36, y - h * 0.04, x + w * 0.48, y + h * 0.08, x + w / 2, y + h * 0.22);
  path.cubicTo(x + w * 0.52, y + h * 0.08, x + w * 0.64, y - h * 0.04, x + w * 0.78, y + h * 0.06);
  path.cubicTo(x + w * 1.04, y + h * 0.28, x + w * 0.9, y + h * 0.62, x + w / 2, y + h);
  return path;
}

// The foot shared by spade and club: 12% of the box wide where it starts at 62% of the height,
// flaring to 52% at the bottom edge.
QPainterPath Stem(const QRectF& b) {
  QPainterPath path;
  double cx = b.center().x();
  path.moveTo(cx - b.width() * 0.06, b.y() + b.height() * 0.62);
  path.quadTo(cx - b.width() * 0.06, b.bottom() - b.height() * 0.05, cx - b.width() * 0.26,
              b.bottom());
  path.lineTo(cx + b.width() * 0.26, b.bottom());
  path.quadTo(cx + b.width() * 0.06, b.bottom() - b.height() * 0.05, cx + b.width() * 0.06,
              b.y() + b.height() * 0.62);
  path.closeSubpath();
  return path;
}

}  // namespace

void DrawSuit(QPainter& p, int suit, const QRectF& box, QColor colour) {
  // Suits are drawn from paths so that they never depend on a font's symbols.
  double s = std::min(box.width(), box.height());
  // The largest centred square in the box, so a box that is not square never stretches the shape:
  // 18 by 14 gives a 14 by 14 suit.
  QRectF b(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
  QPainterPath path;
  switch (suit) {
    case 0: {  // diamond
      path.moveTo(b.center().x(), b.top());
      path.lineTo(b.left() + s * 0.12, b.center().y());
      path.lineTo(b.center().x(), b.bottom());
      path.lineTo(b.right() - s * 0.12, b.center().y());
      path.closeSubpath();
      break;
    }
    case 2:
      path = Heart(b.adjusted(0, s * 0.06, 0, -s * 0.02));
      break;
    case 3: {  // spade: a heart upside down on a stem
      QTransform flip;
      // Maps y to top + bottom - 0.2s - y. As bottom is top + s, the heart's range from top to top
      // + 0.8s is mirrored onto itself, which puts its point at the top and leaves the last fifth
      // for the stem.
      flip.translate(0, b.top() + b.bottom() - s * 0.2);
      flip.scale(1, -1);
      path = flip.map(Heart(QRectF(b.x(), b.y(), s, s * 0.8)));
      path.addPath(Stem(b));
      break;
    }
    default: {  // club: three leaves on a stem
      double r = s * 0.22;
      path.addEllipse(QPointF(b.center().x(), b.top() + r * 1.05), r, r);
      path.addEllipse(QPointF(b.left() + r * 1.05, b.top() + s * 0.52), r, r);
      path.addEllipse(QPointF(b.right() - r * 1.05, b.top() + s * 0.52), r, r);
      // The lower leaves leave a gap from 0.451s to 0.549s across the square; this block, 0.264s
      // wide, closes it and joins them to the top leaf.
      path.addRect(QRectF(b.center().x() - r * 0.6, b.top() + s * 0.3, r * 1.2, s * 0.3));
      path.addPath(Stem(b));
      break;
    }
  }
  // Set after the switch because assigning a whole path, as the heart and spade cases do, replaces
  // the fill rule too. With winding fill, overlapping leaves and stem count as solid instead of
  // cutting holes in each other.
  path.setFillRule(Qt::WindingFill);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path.simplified());
}

namespace {

QString RankText(int rankPos) {
  switch (rankPos) {
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    case 14:
      return "A";
    case 15:
      return "2";
    default:
      return QString::number(rankPos);
  }
}

void DrawBlankCard(QPainter& p, int w, int h, QColor top, QColor bottom) {
  // The hint stays on after this call, and CardFace and Joker rely on that for the smooth edges of
  // what they draw later.
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the one-pixel border on the outermost pixels, so it is neither
  // blurred nor cut off.
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), top, bottom, QColor(90, 90, 90), w * 0.07);
}

// The rank and a small suit in the top-left corner; the painter may be rotated for the
// opposite corner.
void DrawCorner(QPainter& p, const QString& rank, int suit, double f) {
  QColor c = SuitColour(suit);
  p.setFont(UiFont(26 * f));
  p.setPen(c);
  // "10" is squeezed to the width of one digit so that the corner stays narrow.
  const double squeeze = rank.size() > 1 ? 0.54 : 1.0;
  p.save();
  // Moving the origin to 11f first makes the squeeze work around the text's centre line. The suit
  // below spans 3f to 19f, so it shares that centre.
  p.translate(11 * f, 0);
  p.scale(squeeze, 1);
  // Dividing by squeeze cancels the scale: for "10" the box is about 51.9f wide before scaling and
  // 28f on the card, the same as for a single character.
  p.drawText(QRectF(-14 * f / squeeze, 0, 28 * f / squeeze, 26 * f), Qt::AlignCenter, rank);
  p.restore();
  DrawSuit(p, suit, QRectF(3 * f, 25 * f, 16 * f, 16 * f), c);
}

}  // namespace

QImage CardFace(int suit, int rankPos, int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawBlankCard(p, w, h, QColor(255, 255, 255), QColor(240, 240, 236));
  const double f = w / 86.0;
  const QString rank = RankText(rankPos);
  QColor c = SuitColour(suit);
  DrawCorner(p, rank, suit, f);
  p.save();
  // Together with the half turn this sends (x, y) to (w - x, h - y), so the same corner code lands
  // upside down at the bottom right.
  p.translate(w, h);
  p.rotate(180);
  DrawCorner(p, rank, suit, f);
  p.restore();

  QRectF inner(24 * f, 14 * f, w - 48 * f, h - 28 * f);
  if (rankPos >= 11 && rankPos <= 13) {
    // Court cards: a tinted frame with the letter and the suit.
    QColor tint = suit == 0 || suit == 2 ? QColor(255, 228, 200) : QColor(214, 226, 250);
    p.setBrush(tint);
    p.setPen(QPen(c, 1.2 * f));
    p.drawRoundedRect(inner, 3 * f, 3 * f);
    p.setFont(UiFont(34 * f));
    p.setPen(c);
    p.drawText(QRectF(inner.x(), inner.y() + 6 * f, inner.width(), inner.height() * 0.5),
               Qt::AlignCenter, rank);
    DrawSuit(p, suit,
             QRectF(inner.center().x() - 12 * f, inner.center().y() + 8 * f, 24 * f, 24 * f), c);
  } else {
    // Every rank outside the court shows one central suit rather than a count of pips; the ace
    // gets a larger one, 44f against 34f.
    double s = (rankPos == 14 ? 44 : 34) * f;
    DrawSuit(p, suit, QRectF(w / 2.0 - s / 2, h / 2.0 - s / 2, s, s), c);
  }
  return img;
}

QImage Joker(bool big, int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double f = w / 86.0;
  QColor c = big ? QColor(206, 18, 24) : QColor(18, 18, 22);
  if (big)
    DrawBlankCard(p, w, h, QColor(255, 250, 226), QColor(250, 226, 170));
  else
    DrawBlankCard(p, w, h, QColor(255, 255, 255), QColor(222, 228, 236));
  // JOKER down the left edge, read at a glance in a fanned hand.
  p.setFont(UiFont(15 * f));
  p.setPen(c);
  const QString word = "JOKER";
  for (int i = 0; i < word.size(); ++i) {
    // Each letter has its own box, 15f below the previous one: the J starts at 2f and the R at
    // 62f.
    p.drawText(QRectF(2 * f, (2 + i * 15) * f, 17 * f, 16 * f), Qt::AlignCenter, word.mid(i, 1));
  }
  // A star and the name in the middle.
  QPainterPath star;
  QPointF centre(w * 0.56, h * 0.42);
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, with even ones at radius 24f and odd ones at 10f, make a
    // five-pointed star. Starting at -90 degrees puts the first tip on top, since y grows
    // downwards.
    double r = (i % 2 ? 10 : 24) * f, a = -M_PI / 2 + i * M_PI / 5;
    QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(big ? QColor(236, 170, 20) : QColor(120, 130, 150));
  p.drawPath(star);
  p.setPen(QPen(c, 1.2 * f));
  p.setBrush(Qt::NoBrush);
  p.drawPath(star);
  DrawFitted(p, QRectF(18 * f, h * 0.64, w - 22 * f, 26 * f), big ? "大王" : "小王", c, 22 * f);
  return img;
}

QImage CardBack(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), QColor(255, 255, 255), QColor(236, 236, 236),
            QColor(90, 90, 90), w * 0.07);
  const double f = w / 86.0;
  QRectF inner(5 * f, 5 * f, w - 10 * f, h - 10 * f);
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, QColor(40, 90, 170));
  g.setColorAt(1, QColor(18, 46, 110));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(inner, 4 * f, 4 * f);
  // A diamond lattice clipped to the inner field.
  p.save();
  p.setClipRect(inner);
  p.setPen(QPen(QColor(120, 170, 235, 150), 1));
  // Each line runs h across while it falls or rises h, so it leans 45 degrees. Starting at -h lets
  // the first lines reach the left edge, and the clip trims whatever passes the inner field.
  for (double d = -h; d < w + h; d += 9 * f) {
    p.drawLine(QPointF(d, 0), QPointF(d + h, h));
    p.drawLine(QPointF(d, h), QPointF(d + h, 0));
  }
  p.restore();
  // A medallion in the middle.
  QPointF c(w / 2.0, h / 2.0);
  p.setBrush(QColor(18, 46, 110));
  p.setPen(QPen(QColor(230, 200, 110), 2 * f));
  p.drawEllipse(c, 20 * f, 26 * f);
  DrawSuit(p, 2, QRectF(c.x() - 9 * f, c.y() - 16 * f, 18 * f, 14 * f), QColor(230, 200, 110));
  DrawSuit(p, 3, QRectF(c.x() - 9 * f, c.y() + 2 * f, 18 * f, 14 * f), QColor(230, 200, 110));
  return img;
}

}  // namespace assets
