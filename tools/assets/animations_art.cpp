// The animated GIFs: emoticons, warning lamps, the turn clock and the special plays.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/assets/cards_art.h"
#include "tools/assets/figures_art.h"

namespace assets {
namespace {

// Ten corners, 36 degrees apart, alternate between the outer and inner radius, which gives five
// points. The first corner is straight up, as y grows downwards; turn is in radians and rotates
// the whole star.
QPainterPath StarPath(QPointF c, double outer, double inner, double turn = 0) {
  QPainterPath star;
  for (int k = 0; k < 10; ++k) {
    double r = k % 2 ? inner : outer, a = -M_PI / 2 + k * M_PI / 5 + turn;
    QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (k == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

// Eyes and mouths of the faces; each emoticon is one combination plus an extra.
enum Eyes { kDots, kHappy, kClosed, kWide, kAngry, kHearts, kCross };
enum Mouth { kSmile, kGrin, kFrown, kOpen, kFlat, kTongue, kWavy };
enum Extra { kNone, kTears, kSweat, kBlush, kAnger, kZzz, kStars, kFlower };

struct Face {
  Eyes eyes;
  Mouth mouth;
  Extra extra;
  int hue;  // face colour
};

// Emoticon picks a row by its index, so reordering rows changes which face a number shows. The
// last value is an HSV hue in degrees, from 0 to 359.
constexpr Face kFaces[18] = {
    {kDots, kSmile, kBlush, 50},   {kHappy, kGrin, kNone, 48},  {kClosed, kFrown, kTears, 50},
    {kAngry, kFrown, kAnger, 10},  {kWide, kOpen, kSweat, 52},  {kHearts, kSmile, kBlush, 48},
    {kClosed, kFlat, kZzz, 55},    {kDots, kTongue, kNone, 46}, {kCross, kWavy, kNone, 90},
    {kHappy, kOpen, kStars, 44},   {kWide, kFlat, kSweat, 200}, {kDots, kWavy, kTears, 52},
    {kHappy, kSmile, kFlower, 50}, {kAngry, kGrin, kNone, 0},   {kClosed, kSmile, kBlush, 48},
    {kWide, kGrin, kStars, 40},    {kDots, kOpen, kAnger, 25},  {kHearts, kGrin, kFlower, 330},
};

// s is half the eye's width, and every stroke and offset scales with it. The left flag matters to
// the angry eye alone, whose brow is mirrored.
void DrawEye(QPainter& p, Eyes eyes, QPointF c, double s, bool blink, bool left) {
  QColor ink(50, 30, 20);
  p.setPen(QPen(ink, s * 0.25, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(ink);
  // Hearts and crosses keep their shape through a blink; the other eyes become the closed line for
  // that frame.
  if (blink && eyes != kHearts && eyes != kCross) eyes = kClosed;
  switch (eyes) {
    case kDots:
      p.drawEllipse(c, s * 0.45, s * 0.6);
      break;
    case kHappy:
      p.setBrush(Qt::NoBrush);
      // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock. From 20
      // over 140 degrees is the upper part of the circle, so the eye arches upwards.
      p.drawArc(QRectF(c.x() - s, c.y() - s * 0.5, 2 * s, 2 * s), 20 * 16, 140 * 16);
      break;
    case kClosed:
      p.drawLine(c - QPointF(s, 0), c + QPointF(s, 0));
      break;
    case kWide:
      p.setBrush(Qt::white);
      p.setPen(QPen(ink, s * 0.15));
      p.drawEllipse(c, s, s * 1.1);
      p.setBrush(ink);
      p.drawEllipse(c, s * 0.4, s * 0.4);
      break;
    case kAngry: {
      p.drawEllipse(c + QPointF(0, s * 0.3), s * 0.4, s * 0.5);
      // The brow slopes down towards the nose. For the left eye its outer end is at -0.9 s and its
      // inner end at +0.1 s; the right eye swaps the two.
      double tilt = left ? 1 : -1;
      p.drawLine(c + QPointF(-s, -s * (0.4 + 0.5 * tilt)), c + QPointF(s, -s * (0.4 - 0.5 * tilt)));
      break;
    }
    case kHearts: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 30, 60));
      QPainterPath h;
      h.addEllipse(c + QPointF(-s * 0.5, -s * 0.3), s * 0.55, s * 0.55);
      h.addEllipse(c + QPointF(s * 0.5, -s * 0.3), s * 0.55, s * 0.55);
      QPolygonF tri({c + QPointF(-s * 1.02, -s * 0.1), c + QPointF(s * 1.02, -s * 0.1),
                     c + QPointF(0, s * 1.0)});
      h.addPolygon(tri);
      // The two circles and the triangle overlap. With the default odd-even rule the overlaps
      // would become holes; the winding rule keeps them filled, and simplified() then merges the
      // shapes into one outline.
      h.setFillRule(Qt::WindingFill);
      p.drawPath(h.simplified());
      break;
    }
    case kCross:
      p.drawLine(c + QPointF(-s * 0.7, -s * 0.7), c + QPointF(s * 0.7, s * 0.7));
      p.drawLine(c + QPointF(s * 0.7, -s * 0.7), c + QPointF(-s * 0.7, s * 0.7));
      break;
  }
}

// s is half the mouth's width. The frame number moves the open mouth and the tongue; the other
// mouths are the same in each frame.
void DrawMouth(QPainter& p, Mouth mouth, QPointF c, double s, int frame) {
  QColor ink(90, 30, 20);
  p.setPen(QPen(ink, s * 0.12, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QRectF r(c.x() - s, c.y() - s * 0.6, 2 * s, 1.2 * s);
  switch (mouth) {
    case kSmile:
      // From 200 over 140 degrees is the lower part of the ellipse, which curves as a smile.
      p.drawArc(r, 200 * 16, 140 * 16);
      break;
    case kGrin: {
      p.setBrush(QColor(150, 30, 30));
      QPainterPath m;
      m.moveTo(c.x() - s, c.y() - s * 0.1);
      m.lineTo(c.x() + s, c.y() - s * 0.1);
      // The ellipse's centre lies on the straight lip line, at -0.9 s + 0.8 s = -0.1 s, so the arc
      // starts where the line ended. The negative sweep runs it below the line and back to the
      // left corner.
      m.arcTo(QRectF(c.x() - s, c.y() - s * 0.9, 2 * s, 1.6 * s), 0, -180);
      p.drawPath(m);
      break;
    }
    case kFrown:
      // The upper arc turns the mouth down; moving it by half of s brings its crown back near the
      // mouth's centre.
      p.drawArc(r.translated(0, s * 0.5), 20 * 16, 140 * 16);
      break;
    case kOpen: {
      // The half-height runs through 0.4, 0.65 and 0.9 of s, twice over six frames, so the cycle
      // joins up when the frames repeat.
      double open = 0.4 + 0.25 * (frame % 3);
      p.setBrush(QColor(150, 30, 30));
      p.drawEllipse(c, s * 0.45, s * open);
      break;
    }
    case kFlat:
      p.drawLine(c - QPointF(s * 0.7, 0), c + QPointF(s * 0.7, 0));
      break;
    case kTongue:
      p.drawArc(r, 200 * 16, 140 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 100, 120));
      // Drawn after the lip so that it covers it; the tongue moves down by 0.1 s on odd frames.
      p.drawEllipse(c + QPointF(s * 0.2, s * (0.55 + 0.1 * (frame % 2))), s * 0.35, s * 0.4);
      break;
    case kWavy: {
      QPainterPath w;
      w.moveTo(c.x() - s, c.y());
      for (int i = 1; i <= 4; ++i) {
        // Four half-waves, each s / 2 wide, with the control point above the middle for odd i and
        // below it for even i. The first runs from -s to -s / 2 with its control at -0.75 s.
        w.quadTo(c.x() - s + (i - 0.5) * s / 2, c.y() + (i % 2 ? -s * 0.3 : s * 0.3),
                 c.x() - s + i * s / 2, c.y());
      }
      p.drawPath(w);
      break;
    }
  }
}

// Here c and r are the centre and radius of the whole face, not of one feature, so the extras can
// sit at its rim or outside it.
void DrawExtra(QPainter& p, Extra extra, QPointF c, double r, int frame) {
  switch (extra) {
    case kNone:
      break;
    case kTears: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(80, 170, 250));
      // The tears fall by 0, 0.12 r and 0.24 r, then start again. The right one hangs 0.1 r lower
      // so that the pair does not look mirrored.
      double drop = (frame % 3) * r * 0.12;
      p.drawEllipse(c + QPointF(-r * 0.45, r * 0.2 + drop), r * 0.09, r * 0.14);
      p.drawEllipse(c + QPointF(r * 0.45, r * 0.3 + drop), r * 0.09, r * 0.14);
      break;
    }
    case kSweat:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 190, 255));
      p.drawEllipse(c + QPointF(r * 0.75, -r * 0.45 + (frame % 3) * r * 0.1), r * 0.12, r * 0.2);
      break;
    case kBlush:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 110, 110, 110 + 40 * (frame % 2)));
      p.drawEllipse(c + QPointF(-r * 0.6, r * 0.25), r * 0.18, r * 0.1);
      p.drawEllipse(c + QPointF(r * 0.6, r * 0.25), r * 0.18, r * 0.1);
      break;
    case kAnger: {
      p.setPen(QPen(QColor(220, 20, 20), r * 0.08));
      QPointF a = c + QPointF(r * 0.7, -r * 0.75);
      // Two horizontal and two vertical strokes cross beside the forehead; their half-length
      // pulses between 0.15 r and 0.19 r.
      double s = r * (0.15 + 0.04 * (frame % 2));
      p.drawLine(a + QPointF(-s, -s * 0.3), a + QPointF(s, -s * 0.3));
      p.drawLine(a + QPointF(-s, s * 0.3), a + QPointF(s, s * 0.3));
      p.drawLine(a + QPointF(-s * 0.3, -s), a + QPointF(-s * 0.3, s));
      p.drawLine(a + QPointF(s * 0.3, -s), a + QPointF(s * 0.3, s));
      break;
    }
    case kZzz:
      p.setPen(QColor(60, 60, 160));
      // The letter grows and rises together over three frames, then starts again.
      p.setFont(UiFont(r * (0.3 + 0.06 * (frame % 3))));
      p.drawText(c + QPointF(r * 0.55, -r * (0.6 + 0.1 * (frame % 3))), "Z");
      break;
    case kStars:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 220, 40));
      // The two stars turn opposite ways by 0.4 radians a frame. A star looks the same every 2 pi
      // / 5, about 1.257, so six steps (2.4) come close to two such turns (2.513) and the repeat
      // hardly jumps.
      p.drawPath(StarPath(c + QPointF(-r * 0.85, -r * 0.8), r * 0.2, r * 0.08, frame * 0.4));
      p.drawPath(StarPath(c + QPointF(r * 0.85, -r * 0.7), r * 0.16, r * 0.07, -frame * 0.4));
      break;
    case kFlower:
      p.setPen(Qt::NoPen);
      for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5 + frame * 0.3;
        p.setBrush(QColor(255, 120, 170));
        p.drawEllipse(
            c + QPointF(-r * 0.8, -r * 0.8) + QPointF(std::cos(a), std::sin(a)) * r * 0.12, r * 0.1,
            r * 0.1);
      }
      // Painted last, over the inner ends of the petals.
      p.setBrush(QColor(255, 230, 60));
      p.drawEllipse(c + QPointF(-r * 0.8, -r * 0.8), r * 0.07, r * 0.07);
      break;
  }
}

}  // namespace

// Each frame is painted from the back forwards: face, eyes, mouth, extra. Indexes of 18 and more
// wrap round the table, but index must not be negative, because the remainder keeps the sign and
// would read before the first row.
Frames Emoticon(int index, int w, int h) {
  const Face face = kFaces[index % 18];
  Frames frames;
  for (int f = 0; f < 6; ++f) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    Smooth(p);
    // Bounce a little and blink on the last frame.
    double bounce = std::sin(f * M_PI / 3) * h * 0.03;
    double r = std::min(w, h) * 0.4;
    // A positive bounce is downwards: the face sits low in frames 1 and 2, at rest in 0 and 3, and
    // high in 4 and 5.
    QPointF c(w / 2.0, h / 2.0 + bounce);
    // The gradient's centre is moved up and to the left, so the face looks lit from there; the
    // larger radius still reaches its far edge.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.3);
    g.setColorAt(0, QColor::fromHsv(face.hue, 120, 255));
    g.setColorAt(1, QColor::fromHsv(face.hue, 230, 230));
    p.setBrush(g);
    p.setPen(QPen(QColor::fromHsv(face.hue, 255, 140), 1.5));
    p.drawEllipse(c, r, r);
    bool blink = f == 5;
    DrawEye(p, face.eyes, c + QPointF(-r * 0.36, -r * 0.2), r * 0.14, blink, true);
    DrawEye(p, face.eyes, c + QPointF(r * 0.36, -r * 0.2), r * 0.14, blink, false);
    DrawMouth(p, face.mouth, c + QPointF(0, r * 0.38), r * 0.34, f);
    DrawExtra(p, face.extra, c, r, f);
    // Painting ends before the image is stored, because Qt makes a deep copy of an image that
    // still has an active painter.
    p.end();
    frames.push_back(img);
  }
  return frames;
}

// Four frames alternate lit and dark, with frames 0 and 2 lit.
Frames WarningLamp(int w, int h) {
  Frames frames;
  for (int f = 0; f < 4; ++f) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    Smooth(p);
    const bool lit = f % 2 == 0;
    QPointF c(w / 2.0, h * 0.52);
    double r = h * 0.3;
    if (lit) {  // rays
      p.setPen(QPen(QColor(255, 210, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
      for (int k = 0; k < 8; ++k) {
        // The second lit frame turns the eight rays by 22.5 degrees, half their spacing, so that
        // they fall between those of the first and seem to flicker.
        double a = k * M_PI / 4 + (f == 2 ? M_PI / 8 : 0);
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.25,
                   c + QPointF(std::cos(a), std::sin(a)) * r * 1.6);
      }
    }
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, lit ? QColor(255, 200, 180) : QColor(200, 90, 80));
    g.setColorAt(1, lit ? QColor(240, 20, 20) : QColor(120, 10, 10));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 0, 0), 1.5));
    // The chord from 0 to 180 degrees is the upper half of the circle; the two boxes below it
    // continue downwards from its flat edge.
    p.drawChord(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    p.drawRect(QRectF(c.x() - r, c.y(), 2 * r, r * 0.35));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(c.x() - r * 1.2, c.y() + r * 0.35, 2.4 * r, r * 0.35), 2, 2);
    DrawFitted(p, QRectF(c.x() - r, c.y() - r * 0.8, 2 * r, r * 0.8), "!", Qt::white, r);
    p.end();
    frames.push_back(img);
  }
  return frames;
}

// The hand moves on 30 degrees in each of twelve frames, one full turn. A thirteenth frame would
// equal the first, so the sequence repeats without a jump.
Frames TurnClock(int w, int h) {
  Frames frames;
  for (int f = 0; f < 12; ++f) {
    QImage img = Blank(w, h);
    QPainter p(&img);
    Smooth(p);
    QPointF c(w / 2.0, h / 2.0 + 2);
    double r = std::min(w, h) * 0.4;
    // Two bells on top.
    p.setBrush(QColor(210, 60, 40));
    p.setPen(QPen(QColor(90, 20, 10), 1));
    // The chords are turned by 20 degrees in opposite directions, so the bells lean outwards. They
    // are painted before the dial, which covers their lower edges.
    p.drawChord(QRectF(c.x() - r * 1.05, c.y() - r * 1.25, r * 0.8, r * 0.8), 20 * 16, 180 * 16);
    p.drawChord(QRectF(c.x() + r * 0.25, c.y() - r * 1.25, r * 0.8, r * 0.8), -20 * 16, 180 * 16);
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 255, 250));
    g.setColorAt(1, QColor(230, 230, 215));
    p.setBrush(g);
    p.setPen(QPen(QColor(210, 60, 40), r * 0.16));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    for (int k = 0; k < 12; ++k) {
      // Sine for x and minus cosine for y measure the angle clockwise from twelve o'clock, for the
      // marks here and for the hand below.
      double a = k * M_PI / 6;
      p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * r * 0.72,
                 c + QPointF(std::sin(a), -std::cos(a)) * r * 0.84);
    }
    double a = f * M_PI / 6;
    p.setPen(QPen(QColor(30, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(a), -std::cos(a)) * r * 0.68);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(c, 2, 2);
    p.end();
    frames.push_back(img);
  }
  return frames;
}

namespace {

// Rays from a centre, growing with t in [0, 1].
void Burst(QPainter& p, QPointF c, double radius, double t, QColor inner, QColor outer) {
  // 28 corners alternate between the full radius and 0.45 of it, which makes 14 rays. As t is also
  // added to the angle, the burst turns by up to one radian while it grows.
  QPainterPath rays;
  const int n = 14;
  for (int k = 0; k < 2 * n; ++k) {
    double r = (k % 2 ? 0.45 : 1.0) * radius * t, a = k * M_PI / n + t;
    QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (k == 0)
      rays.moveTo(pt);
    else
      rays.lineTo(pt);
  }
  rays.closeSubpath();
  // The floor of 0.05 keeps the gradient's radius above zero when t is 0 and the rays have shrunk
  // to a point.
  QRadialGradient g(c, radius * std::max(t, 0.05));
  g.setColorAt(0, inner);
  g.setColorAt(1, outer);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(rays);
}

// Frames 0 to 2 show the fuse burning down; from frame 3 the blast replaces the bomb.
QImage Bomb(int w, int h, int f) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  QPointF c(w / 2.0, h * 0.55);
  double r = std::min(w, h) * 0.22;
  if (f < 3) {  // a bomb with a burning fuse
    p.setBrush(QColor(40, 40, 50));
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(255, 255, 255, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c - QPointF(r * 0.35, r * 0.35), r * 0.25, r * 0.18);
    p.setPen(QPen(QColor(150, 110, 60), 3));
    QPointF top = c + QPointF(r * 0.5, -r * 0.85);
    // The fuse has its full length in frame 0, then two thirds and one third of it. The spark is
    // drawn at its end and so travels towards the bomb.
    QPointF end = top + QPointF(r * 0.5 * (1 - f / 3.0), -r * 0.6 * (1 - f / 3.0));
    p.drawLine(top, end);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawPath(StarPath(end, r * 0.3, r * 0.12, f * 0.5));
  } else {  // the blast
    // The blast starts at a quarter of its size in frame 3 and is full from frame 6; the limit
    // holds it there in frame 7. The name joins at frame 4, at half size.
    double t = std::min(1.0, (f - 2) / 4.0);
    Burst(p, c, std::min(w, h) * 0.5, t, QColor(255, 250, 200), QColor(240, 60, 10, 220));
    if (f >= 4) {
      DrawFitted(p, QRectF(0, c.y() - h * 0.18, w, h * 0.36), "炸弹", QColor(255, 240, 60), h * 0.3,
                 QColor(120, 0, 0));
    }
  }
  return img;
}

QImage Plates(int w, int h, int f) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  // Two steel plates slide in from the sides and meet in the middle under the name.
  double t = std::min(1.0, (f + 1) / 5.0);
  double pw = w * 0.3, ph = h * 0.55, y = (h - ph) / 2;
  for (int side = 0; side < 2; ++side) {
    // At t = 1 the left plate spans 0.2 w to 0.5 w and the right one starts at 0.5 w, so their
    // inner edges touch in the middle. That happens in frame 4; in frame 0 a 0.1 w strip of each
    // shows.
    double x = side == 0 ? -pw + (w / 2.0) * t : w - (w / 2.0) * t;
    QLinearGradient g(x, y, x, y + ph);
    g.setColorAt(0, QColor(220, 228, 236));
    g.setColorAt(0.5, QColor(140, 150, 165));
    g.setColorAt(1, QColor(90, 98, 110));
    p.setBrush(g);
    p.setPen(QPen(QColor(50, 55, 65), 2));
    p.drawRoundedRect(QRectF(x, y, pw, ph), 6, 6);
    p.setBrush(QColor(60, 66, 76));
    for (int k = 0; k < 4; ++k) {
      // The low bit of k picks left or right and the high bit top or bottom, which puts one rivet
      // in each corner.
      p.drawEllipse(QPointF(x + (k % 2 ? pw - 10 : 10), y + (k / 2 ? ph - 10 : 10)), 3.5, 3.5);
    }
  }
  if (f >= 4) {
    // The name appears as the plates meet, at a third of its size, and is full by frame 6.
    double grow = std::min(1.0, (f - 3) / 3.0);
    DrawFitted(p, QRectF(0, h * 0.1, w, h * 0.8), "钢板", QColor(255, 230, 80), h * 0.6 * grow,
               QColor(80, 20, 0));
  }
  return img;
}

QImage Flush(int w, int h, int f) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  // A fan of one suit with sparkles, and the name underneath.
  int suit = f % 4;
  // Five cards at -24, -12, 0, 12 and 24 degrees. The saved state is restored after each one, or
  // the shifts and turns would add up from card to card.
  for (int k = 0; k < 5; ++k) {
    p.save();
    p.translate(w / 2.0, h * 0.62);
    p.rotate((k - 2) * 12);
    // The card lies wholly above the origin, which is the point it turns about, so the cards
    // spread at the top and stay close together at the bottom.
    QRectF card(-w * 0.16, -h * 0.5, w * 0.32, h * 0.44);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRoundedRect(card, 3, 3);
    DrawSuit(p, suit, card.adjusted(4, 8, -4, -8), SuitColour(suit));
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 80));
  for (int k = 0; k < 3; ++k) {
    // The sparkles sit about a third of a turn apart on an ellipse, and move along it by 0.8
    // radians a frame; the same angle also spins each star.
    double a = f * 0.8 + k * 2.1;
    p.drawPath(StarPath(QPointF(w / 2.0 + std::cos(a) * w * 0.38, h * 0.3 + std::sin(a) * h * 0.2),
                        6, 2.5, a));
  }
  DrawFitted(p, QRectF(0, h * 0.74, w, h * 0.24), "同花顺", QColor(255, 236, 90), h * 0.2,
             QColor(120, 0, 0));
  return img;
}

QImage BigBomb(int w, int h, int f) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  QPointF c(w / 2.0, h / 2.0);
  // The burst is a fifth of its size in frame 0 and full from frame 4.
  double t = std::min(1.0, (f + 1) / 5.0);
  Burst(p, c, std::min(w, h) * 0.55, t, QColor(255, 255, 220), QColor(230, 40, 0, 230));
  if (f >= 2) {
    // Debris flying out.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 40, 10));
    for (int k = 0; k < 10; ++k) {
      // The distance has no upper limit, unlike the burst's size: debris goes from 0.09 of the
      // smaller side in frame 2 to 0.54 in frame 7, still flying after the burst has stopped
      // growing. It spreads half as far again sideways.
      double a = k * 2 * M_PI / 10 + 0.3, d = (f - 1) * std::min(w, h) * 0.09;
      p.drawEllipse(c + QPointF(std::cos(a) * d * 1.5, std::sin(a) * d), 5, 4);
    }
    // The name grows from a quarter of its size in frame 2 to full size in frame 5.
    double grow = std::min(1.0, (f - 1) / 4.0);
    DrawFitted(p, QRectF(0, h * 0.25, w, h * 0.5), "炸弹", QColor(255, 245, 80), h * 0.36 * grow,
               QColor(110, 0, 0));
  }
  return img;
}

}  // namespace

// Each painter gets the frame number and draws that one moment from scratch, with timings that
// reach full size before the last of the eight frames. A number other than 810, 811 and 812 gets
// the big blast rather than an error.
Frames SpecialPlay(int number, int w, int h) {
  Frames frames;
  for (int f = 0; f < 8; ++f) {
    switch (number) {
      case 810:
        frames.push_back(Plates(w, h, f));
        break;
      case 811:
        frames.push_back(Flush(w, h, f));
        break;
      case 812:
        frames.push_back(Bomb(w, h, f));
        break;
      default:
        frames.push_back(BigBomb(w, h, f));
        break;
    }
  }
  return frames;
}

}  // namespace assets
