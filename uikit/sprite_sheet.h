#pragma once
// Apng: the sprite-sheet animator. A picture (a PNG with alpha, from the numbered pictures) is
// cut into CountX x CountY equal cells, numbered row by row from the top left; the control
// shows one cell at (left, top) inside itself, held still (Pause) or stepping on its timer
// (Start), wrapping after the last cell. Pixels left over at the right or bottom edge of a
// sheet whose size does not divide by the counts are never shown.
#include <cstdint>
#include <span>

#include "platform/forms_control.h"
#include "platform/forms_timer.h"

namespace uikit {

class Apng : public platform::Control {
 public:
  explicit Apng(platform::Container& parent);
  // A new element of a control array takes over the geometry only; it has no sheet yet.
  void CopyFrom(const Apng& other);

  // Loads numbered picture resId (resource type "GIF") as the sheet, drawn at (left, top).
  // Refused (the previous sheet, cell and timer stay) when a count is not above 0 or the number
  // names no picture. Neither redraws nor touches the current cell or the timer. The cells are
  // cut at the catalogue's size of the picture; the sheet is decoded when first drawn, so that
  // the many sheets loaded hidden cost nothing until shown. Always returns 0.
  int32_t LoadAnimation(int32_t resId, int32_t left, int32_t top, int32_t countX, int32_t countY);
  // The same from the bytes of a picture, decoded at once; also refused when they do not decode.
  int32_t LoadAnimationBytes(std::span<const uint8_t> bytes, int32_t left, int32_t top,
                             int32_t countX, int32_t countY);

  // Stops the timer; a frameIndex of 0 or more becomes the current cell and is shown.
  void Pause(int32_t frameIndex = -1);
  // A frameIndex of 0 or more becomes the current cell and is shown; an interval above 0
  // becomes the timer's; then the timer runs (an interval never set leaves it still).
  void Start(int32_t frameIndex = -1, int32_t interval = 40);

  int32_t CurrentCell() const { return cell_; }
  int32_t CountX() const { return countX_; }
  int32_t CountY() const { return countY_; }
  QSize CellSize() const { return QSize(cellWidth_, cellHeight_); }
  platform::Timer& CellTimer() { return timer_; }

 protected:
  void Paint(QPainter& painter) override;

 private:
  // Cuts the sheet of that size into the counts' cells, drawn at (left, top).
  void Cut(QSize sheet, int32_t left, int32_t top, int32_t countX, int32_t countY);

  QImage sheet_;
  int32_t sheetNumber_ = 0;  // the numbered picture still to decode into sheet_; 0 none
  int32_t countX_ = 0;
  int32_t countY_ = 0;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t cellWidth_ = 0;
  int32_t cellHeight_ = 0;
  int32_t cell_ = 0;
  platform::Timer timer_;
};

}  // namespace uikit
