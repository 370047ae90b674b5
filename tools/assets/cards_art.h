#pragma once
// Card faces, jokers and the card back.
#include <QImage>
#include <QPainter>

namespace assets {

// suit 0 diamonds, 1 clubs, 2 hearts, 3 spades.
void DrawSuit(QPainter& p, int suit, const QRectF& box, QColor colour);
QColor SuitColour(int suit);

// rankPos as in the card picture index: 3..13 the cards 3 to K, 14 the ace, 15 the two.
QImage CardFace(int suit, int rankPos, int w, int h);
QImage Joker(bool big, int w, int h);
QImage CardBack(int w, int h);

}  // namespace assets
