/*
 * The drawing base for the asset pictures: blank images, the interface font, fitted text, gradient
 * panels and the buttons built from them. Button and RoundButton both ask LookOf to turn a state
 * and a tone into concrete colours and a shift, so the states look alike on either shape. The
 * helpers that take a painter change its font, pen or brush without restoring them.
 */
#include "tools/assets/draw.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace assets {

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

QImage Blank(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so the fill is needed even for a transparent picture.
  img.fill(fill);
  return img;
}

QFont UiFont(double pixelSize, bool bold) {
  QFont f("WenQuanYi Micro Hei");
  // Rounds to whole pixels and stays at 1 or more, because QFont rejects a pixel size of zero or
  // less.
  f.setPixelSize(std::max(1, int(pixelSize + 0.5)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void DrawFitted(QPainter& p, const QRectF& rect, const QString& text, QColor colour,
                double maxPixels, QColor outline, bool bold) {
  double size = maxPixels;
  QFont font = UiFont(size, bold);
  // Tries smaller sizes in half-pixel steps until the text fits, allowing 4 pixels of extra
  // height. UiFont rounds, so 20 and 19.5 give the same font. Near 6 the search ends, and the last
  // font is used even if the text is still too wide.
  while (size > 6) {
    font = UiFont(size, bold);
    QFontMetricsF m(font);
    if (m.horizontalAdvance(text) <= rect.width() && m.height() <= rect.height() + 4) break;
    size -= 0.5;
  }
  p.setFont(font);
  if (outline.alpha() > 0) {
    p.setPen(outline);
    // Eight copies shifted by one pixel form the outline; the real text must come last to cover
    // their middle.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx || dy) p.drawText(rect.translated(dx, dy), Qt::AlignCenter, text);
      }
    }
  }
  p.setPen(colour);
  p.drawText(rect, Qt::AlignCenter, text);
}

void DrawPanel(QPainter& p, const QRectF& rect, QColor top, QColor bottom, QColor border,
               double radius) {
  QLinearGradient g(rect.topLeft(), rect.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setBrush(g);
  p.setPen(QPen(border, 1));
  p.drawRoundedRect(rect, radius, radius);
}

namespace {

QColor Grey(QColor c) {
  int v = qGray(c.rgb());
  return QColor(v, v, v);
}

// The colours of one button state; sink is the number of pixels the caption or symbol moves right
// and down.
struct Look {
  QColor top, bottom, text, border;
  double sink;
};

Look LookOf(ButtonState state, const Tone& tone) {
  switch (state) {
    case ButtonState::kLit:
      return {tone.top.lighter(130), tone.bottom.lighter(135), tone.text, QColor(255, 240, 150), 0};
    case ButtonState::kPressed:
      // Top and bottom tones trade places and darken, which makes the button look pushed in.
      return {tone.bottom.darker(115), tone.top.darker(120), tone.text, tone.bottom.darker(160), 1};
    case ButtonState::kDisabled:
      return {Grey(tone.top).lighter(105), Grey(tone.bottom), QColor(200, 200, 200),
              QColor(90, 90, 90), 0};
    case ButtonState::kNormal:
      break;
  }
  return {tone.top, tone.bottom, tone.text, tone.bottom.darker(150), 0};
}

}  // namespace

QImage Button(int w, int h, const QString& caption, ButtonState state, const Tone& tone) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  Look look = LookOf(state, tone);
  QRectF r(0.5, 0.5, w - 1, h - 1);
  double radius = std::min(w, h) * 0.25;
  DrawPanel(p, r, look.top, look.bottom, look.border, radius);
  if (state == ButtonState::kLit) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 240, 150, 200), 1));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
  }
  // A soft highlight on the upper half, except when pressed.
  if (state != ButtonState::kPressed) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawRoundedRect(QRectF(2, 1.5, w - 4, h * 0.42), radius * 0.8, radius * 0.8);
  }
  QRectF text = r.adjusted(2, 1, -2, -1).translated(look.sink, look.sink);
  // The halo contrasts with the caption: dark behind light text, light behind dark text.
  QColor halo = look.text.lightness() > 128 ? QColor(0, 0, 0, 140) : QColor(255, 255, 255, 90);
  DrawFitted(p, text, caption, look.text, h * 0.62, halo);
  return img;
}

QImage RoundButton(int w, int h, ButtonState state, const Tone& tone,
                   void (*symbol)(QPainter&, const QRectF&, QColor)) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Look look = LookOf(state, tone);
  double d = std::min(w, h) - 1;
  // A centred circle: 40 by 30 gives d = 29 at x = 5.5 and y = 0.5.
  QRectF r((w - d) / 2, (h - d) / 2, d, d);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, look.top);
  g.setColorAt(1, look.bottom);
  p.setBrush(g);
  p.setPen(QPen(look.border, 1));
  p.drawEllipse(r);
  // The symbol gets the middle 56% of the circle and must draw within that rectangle in the colour
  // passed.
  symbol(p, r.adjusted(d * 0.22, d * 0.22, -d * 0.22, -d * 0.22).translated(look.sink, look.sink),
         look.text);
  return img;
}

QImage PlainPanel(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPanel(p, QRectF(0.5, 0.5, w - 1, h - 1), QColor(60, 84, 70), QColor(28, 44, 36),
            QColor(150, 170, 120), std::min(w, h) * 0.2);
  return img;
}

}  // namespace assets
