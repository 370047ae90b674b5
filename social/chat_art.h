#pragma once
// The chat windows' own pictures, drawn in code: the skins of the chat log and of the phrase
// window at both scales, the emoticon picker's background and the speech bubbles.
#include <QImage>

namespace social::art {

QImage ChatLogSkin(bool small);  // 317 x 170, or 251 x 136 at the small scale
QImage PhraseSkin(bool small);   // the same sizes
QImage PickerBackground();       // 349 x 215: the cost notice and two rows of four squares
// Seat 0: 174 x 92, the tail at the lower left pointing down; seats 1 to 3: 208 x 104, the
// tail at the upper left pointing up. Transparent around the bubble, the top-left pixel too.
QImage BubblePicture(int seat);

}  // namespace social::art
