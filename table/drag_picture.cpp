#include "table/drag_picture.h"

#include <QPainter>

namespace table {

DragPicture::DragPicture(platform::Container& parent) : Control(parent, true) {
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetVisible(false);
}

void DragPicture::SetPicture(platform::Picture picture) {
  picture_ = std::move(picture);
  Refresh();
}

void DragPicture::Paint(QPainter& painter) {
  if (picture_.isNull()) return;
  painter.setOpacity(kOpacity / 255.0);
  PaintInBands(painter, [&] { painter.drawImage(0, 0, picture_); });
}

}  // namespace table
