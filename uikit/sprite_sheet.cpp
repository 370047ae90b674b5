#include "uikit/sprite_sheet.h"

#include <QPainter>

#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace uikit {

Apng::Apng(platform::Container& parent)
    : Control(parent, true), timer_(parent.TimerClock(), "sprite frames") {
  // Enabled from creation with no interval, so it ticks only once Start gives one.
  timer_.SetInterval(0);
  timer_.SetEnabled(true);
  timer_.OnTimer = [this] {
    ++cell_;
    Refresh();
  };
}

void Apng::CopyFrom(const Apng& other) { CopyControl(other); }

namespace {

QImage Decoded(std::span<const uint8_t> bytes) {
  QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
  return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

int32_t Apng::LoadAnimation(int32_t resId, int32_t left, int32_t top, int32_t countX,
                            int32_t countY) {
  const PictureEntry* entry = FindPicture(resId);
  if (countX <= 0 || countY <= 0 || !entry) return 0;
  sheet_ = QImage();
  sheetNumber_ = resId;
  Cut(QSize(entry->width, entry->height), left, top, countX, countY);
  return 0;
}

int32_t Apng::LoadAnimationBytes(std::span<const uint8_t> bytes, int32_t left, int32_t top,
                                 int32_t countX, int32_t countY) {
  if (countX <= 0 || countY <= 0) return 0;
  QImage sheet = Decoded(bytes);
  if (sheet.isNull()) return 0;
  sheet_ = std::move(sheet);
  sheetNumber_ = 0;
  Cut(sheet_.size(), left, top, countX, countY);
  return 0;
}

void Apng::Cut(QSize sheet, int32_t left, int32_t top, int32_t countX, int32_t countY) {
  countX_ = countX;
  countY_ = countY;
  left_ = left;
  top_ = top;
  cellWidth_ = sheet.width() / countX;
  cellHeight_ = sheet.height() / countY;
}

void Apng::Pause(int32_t frameIndex) {
  timer_.SetEnabled(false);
  if (frameIndex >= 0) {
    cell_ = frameIndex;
    Refresh();
  }
}

void Apng::Start(int32_t frameIndex, int32_t interval) {
  if (frameIndex >= 0) {
    cell_ = frameIndex;
    Refresh();
  }
  if (interval > 0) timer_.SetInterval(interval);
  timer_.SetEnabled(true);
}

void Apng::Paint(QPainter& painter) {
  if (sheetNumber_ != 0) {
    sheet_ = Decoded(GetGifResBytes(sheetNumber_, kPictureResourceType));
    sheetNumber_ = 0;
  }
  if (countX_ <= 0 || countY_ <= 0 || sheet_.isNull()) return;
  cell_ = static_cast<int32_t>(cell_ % (int64_t{countX_} * countY_));
  const int column = cell_ % countX_;
  const int row = cell_ / countX_;
  painter.drawImage(QRect(left_, top_, cellWidth_, cellHeight_), sheet_,
                    QRect(column * cellWidth_, row * cellHeight_, cellWidth_, cellHeight_));
}

}  // namespace uikit
