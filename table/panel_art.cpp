/*
 * Paints the small windows' pictures with QPainter, each on a transparent image of fixed pixel
 * size. Frame lays down the wood and the rim, and the information card and the rules picture then
 * cover its middle with paper, leaving the rim in view. Text and paper areas are matched to
 * controls that lie over the pictures, so a place changed here has to be changed there too.
 */
#include "table/panel_art.h"

#include <QLinearGradient>
#include <QPainter>

namespace table::art {
namespace {

const QColor kGold(232, 190, 80);
const QColor kPaper(250, 240, 214);
const QColor kInk(70, 40, 16);

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so without the fill the undrawn parts would show
  // garbage.
  img.fill(Qt::transparent);
  return img;
}

QFont Song(int pixelSize, bool bold) {
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  // A size in pixels keeps the text fitting its fixed boxes whatever the screen's DPI.
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

// A framed panel: dark wood with a gold rim.
void Frame(QPainter& p, int w, int h) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(120, 70, 30));
  g.setColorAt(1, QColor(70, 36, 14));
  p.fillRect(0, 0, w, h, g);
  p.setPen(QPen(kGold, 3));
  // The pen is centred on its path, so an inset of half its width of 3 keeps the whole rim inside
  // the image.
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
}

}  // namespace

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
  // The half-pixel inset puts the 1-pixel outline on pixel centres, which keeps it sharp under
  // antialiasing.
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
    // 15 twips make one pixel: 1935 gives 129, so that title's box starts at 127 and is 20 high.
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

}  // namespace table::art
