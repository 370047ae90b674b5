#pragma once
// FrmMovePai: the floating picture of a card drag, a translucent overlay on the table surface
// above the cards. It shows one picture at 200 of 255 opacity and lets the mouse through.
#include "platform/forms_control.h"

namespace table {

class DragPicture : public platform::Control {
 public:
  static constexpr int kOpacity = 200;

  explicit DragPicture(platform::Container& parent);
  const platform::Picture& GetPicture() const { return picture_; }
  void SetPicture(platform::Picture picture);

 protected:
  void Paint(QPainter& painter) override;

 private:
  platform::Picture picture_;
};

}  // namespace table
