#pragma once
// The table window's own pictures for its small windows and the seat-shuffle banner, drawn in
// code like the rest of its design.
#include <QImage>

namespace table::art {

QImage ShuffleBar();  // 360 x 40 plain golden bar
// 238 x 341 card with the nine row titles down its left side, beside the value labels.
QImage InfoCardBack();
QImage RulesBack();   // 345 x 537: the title 规则 and a framed text area
QImage DialectTip();  // 115 x 26: 双击选择方言

}  // namespace table::art
