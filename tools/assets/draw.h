#pragma once
// Drawing helpers shared by the picture families: fonts, fitted captions, panels and the
// image buttons in their states.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

namespace assets {

using Frames = std::vector<QImage>;

// Antialiased shapes and text.
void Smooth(QPainter& p);

// A transparent (or filled) ARGB picture of w x h.
QImage Blank(int w, int h, QColor fill = Qt::transparent);

// The one typeface of every caption, at a pixel size.
QFont UiFont(double pixelSize, bool bold = true);

// Text centred in rect at the largest size up to maxPixels that fits; an outline colour with
// alpha draws a one-pixel halo first.
void DrawFitted(QPainter& p, const QRectF& rect, const QString& text, QColor colour,
                double maxPixels, QColor outline = Qt::transparent, bool bold = true);

// A rounded panel with a vertical gradient and a border.
void DrawPanel(QPainter& p, const QRectF& rect, QColor top, QColor bottom, QColor border,
               double radius);

enum class ButtonState { kNormal, kLit, kPressed, kDisabled };

// Colours of one family of buttons.
struct Tone {
  QColor top, bottom, text;
};

inline const Tone kBlue{QColor(70, 140, 205), QColor(22, 66, 130), QColor(255, 255, 255)};
inline const Tone kOrange{QColor(255, 196, 76), QColor(214, 110, 16), QColor(92, 36, 0)};
inline const Tone kGreen{QColor(108, 200, 100), QColor(30, 120, 44), QColor(255, 255, 255)};
inline const Tone kWood{QColor(200, 150, 92), QColor(120, 70, 30), QColor(255, 246, 220)};
inline const Tone kRed{QColor(240, 96, 80), QColor(170, 24, 24), QColor(255, 250, 220)};
inline const Tone kPurple{QColor(150, 100, 210), QColor(70, 30, 130), QColor(255, 230, 120)};

// A captioned button: lit is brighter with a glow edge, pressed darker and sunk by a pixel,
// disabled grey.
QImage Button(int w, int h, const QString& caption, ButtonState state, const Tone& tone);

// A round button with a symbol drawn by the caller's function inside the given square.
QImage RoundButton(int w, int h, ButtonState state, const Tone& tone,
                   void (*symbol)(QPainter&, const QRectF&, QColor));

// A neutral dark panel for the numbers no control fixes.
QImage PlainPanel(int w, int h);

}  // namespace assets
