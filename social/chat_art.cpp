/*
 * Paints the chat windows' pictures with QPainter into ARGB images of fixed pixel sizes. The two
 * list windows share one frame routine and differ in strip height and caption, while the picker's
 * background and the bubbles are painted on their own. Each call paints a new image, and no state
 * is kept between calls.
 */
#include "social/chat_art.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/forms_control.h"

namespace social::art {
namespace {

const QColor kWood(92, 58, 30);
const QColor kGold(214, 186, 104);
// The hex value in the note runs blue, green, red, while QColor takes red first, so its bytes are
// reversed here.
const QColor kListBlue(0x95, 0x72, 0x4A);  // &H004A7295, the lists' back colour

// A window skin: a wooden frame, a title strip with its caption and a close mark, and the
// list's colour inside.
QImage Skin(int w, int h, int strip, const char* caption) {
  QImage img(w, h, QImage::Format_ARGB32);
  QPainter p(&img);
  p.fillRect(img.rect(), kWood);
  p.fillRect(QRect(3, strip, w - 6, h - strip - 3), kListBlue);
  p.setPen(QPen(kGold, 2));
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
  p.setPen(QColor(255, 236, 160));
  // Strips of 21 and 20 pixels get the larger caption; those of 18 and 16 get size 9.
  p.setFont(platform::ToQFont({"宋体", strip > 18 ? 10.5 : 9, true}));
  p.drawText(QRect(8, 0, w - 40, strip), Qt::AlignVCenter | Qt::AlignLeft,
             QString::fromUtf8(caption));
  p.drawText(QRect(w - 24, 0, 18, strip), Qt::AlignCenter, QString::fromUtf8("×"));
  return img;
}

}  // namespace

QImage ChatLogSkin(bool small) {
  return small ? Skin(251, 136, 16, "聊天记录") : Skin(317, 170, 21, "聊天记录");
}

QImage PhraseSkin(bool small) {
  return small ? Skin(251, 136, 18, "快捷短语") : Skin(317, 170, 20, "快捷短语");
}

QImage PickerBackground() {
  QImage img(349, 215, QImage::Format_ARGB32);
  QPainter p(&img);
  p.fillRect(img.rect(), kWood);
  p.setPen(QColor(255, 236, 160));
  p.setFont(platform::ToQFont({"宋体", 9, true}));
  p.drawText(QRect(10, 0, 220, 40), Qt::AlignVCenter | Qt::AlignLeft,
             QString::fromUtf8("动态表情每次消耗50金币"));
  p.setPen(QPen(kGold, 2));
  p.drawRect(QRectF(1, 1, 347, 213));
  // The squares behind the emoticon controls (twips / 15 of their places).
  const int lefts[4] = {280, 1480, 2700, 3900};
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Twips become pixels by integer division, less a margin of 3: 280 gives 18 - 3 = 15, and
      // 1900 gives 126 - 3 = 123. A control moved in the picker needs its square moved here too.
      const QRect square(lefts[col] / 15 - 3, (row ? 1900 : 665) / 15 - 3, 76, 78);
      p.fillRect(square, QColor(250, 244, 228));
      p.drawRect(square);
    }
  }
  return img;
}

QImage BubblePicture(int seat) {
  const bool down = seat == 0;
  const int w = down ? 174 : 208, h = down ? 92 : 104;
  QImage img(w, h, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is cleared first; what the shapes leave out stays
  // transparent.
  img.fill(Qt::transparent);
  QPainter p(&img);
  const int tail = 16, shadow = 4;
  // The box leaves room for the tail below (seat 0) or above (the others) and the shadow.
  const QRect box = down ? QRect(2, 2, w - 4 - shadow, h - 4 - shadow - tail)
                         : QRect(2, 2 + tail, w - 4 - shadow, h - 4 - shadow - tail);
  QPainterPath shape;
  shape.addRect(box);
  QPolygon spike;
  if (down) {
    spike << QPoint(box.left() + 20, box.bottom()) << QPoint(box.left() + 40, box.bottom())
          << QPoint(box.left() + 14, h - 1 - shadow);
  } else {
    spike << QPoint(box.left() + 20, box.top()) << QPoint(box.left() + 40, box.top())
          << QPoint(box.left() + 14, 1);
  }
  shape.addPolygon(spike);
  // The tail of seat 0 overlaps the box by one pixel row, which the default odd-even rule would
  // leave unfilled.
  shape.setFillRule(Qt::WindingFill);
  // The shadow goes first, so the white shape covers it except for 4 pixels to the right and
  // below.
  p.fillPath(shape.translated(shadow, shadow), QColor(128, 128, 128));
  p.fillPath(shape, Qt::white);
  p.setPen(QColor(96, 96, 96));
  p.drawRect(box);
  return img;
}

}  // namespace social::art
