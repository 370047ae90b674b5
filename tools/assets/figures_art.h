#pragma once
// Pictures that are figures rather than captioned buttons: avatars, emoticons, digits, badges,
// arrows, lamps, the turn clock, the special-play animations and the VIP pictures.
#include <QImage>
#include <QString>

#include "tools/assets/draw.h"

namespace assets {

QImage Avatar(int index, int w, int h);
Frames Emoticon(int index, int w, int h);
QImage Digit(int n, int w, int h);
// A dark bar with text left of a gap [gapLeft, gapLeft + gapWidth) and text right of it; the
// table puts a number label into the gap.
QImage GapBadge(const QString& left, double gapLeft, double gapWidth, const QString& right, int w,
                int h);
QImage Banner(const QString& text, int w, int h);
// direction: 0 down, 1 left, 2 up, 3 right.
QImage Arrow(int direction, int w, int h, QColor colour);
QImage ReadyMark(int w, int h);
QImage Stamp(const QString& text, QColor colour, int w, int h);
Frames WarningLamp(int w, int h);
Frames TurnClock(int w, int h);
// number: 810 two consecutive triples, 811 straight flush, 812 bomb, 813 big bomb.
Frames SpecialPlay(int number, int w, int h);
QImage VipBadge(int level, int phase, int w, int h);
QImage VipPanel(int level, int w, int h);
QImage PrizeTile(const QString& title, int index, int w, int h);

// Symbols for round buttons.
void CloseSymbol(QPainter& p, const QRectF& r, QColor c);
void PlusSymbol(QPainter& p, const QRectF& r, QColor c);
void MinusSymbol(QPainter& p, const QRectF& r, QColor c);
void QuestionSymbol(QPainter& p, const QRectF& r, QColor c);
void SmileySymbol(QPainter& p, const QRectF& r, QColor c);
void SpeechSymbol(QPainter& p, const QRectF& r, QColor c);
void CigaretteSymbol(QPainter& p, const QRectF& r, QColor c);

}  // namespace assets
