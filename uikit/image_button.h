#pragma once
// InodePic: the image button. It shows the picture of its state (0 normal, 1 mouse over),
// stretched to the control, with a caption centred over it, and takes its shape from the
// picture: white pixels (and fully transparent ones) are see-through, for painting and for the
// mouse. Moving the mouse over it switches to the mouse-over picture; the container switches it
// back with MouseOut. Mouse x, y are pixels.
//
// Nothing in the program gives the button a selected or a disabled picture, so state 2 and a
// disabled button show no picture, only the caption over white.
// Redrawing clears a persistent surface (white) and draws picture and caption; setting the
// normal picture paints it over what is there without clearing.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms_control.h"

namespace uikit {

class InodePic : public platform::Control {
 public:
  explicit InodePic(platform::Container& parent);

  // Enabled, surface cleared, caption empty, font 宋体 10, colour black, centred, the normal,
  // mouse-over and selected pictures empty; keeps the state; does not redraw.
  void init();
  void refresh();
  // Back from the mouse-over picture to the normal one.
  void MouseOut();

  uint8_t iState() const { return iState_; }
  void SetIState(uint8_t state);
  // Redraws, unlike the font size and colour setters.
  void SetEnabled(bool enabled);
  void SetICaption(std::string caption);
  void SetIFontSize(int16_t size);
  // &H00BBGGRR.
  void SetIColor(platform::Color color);
  // The normal picture: becomes the shape, is painted over the surface at once, and sizes the
  // control to itself (neighbours are laid out by the picture's size).
  void SetMouseOriPic(const platform::Picture& picture);
  void SetMouseInPic(const platform::Picture& picture) { mouseInPic_ = picture; }

  double MouseUnitsPerPixel() const override { return 1.0; }

  // Raised by a press on the enabled control, after MouseDown.
  std::function<void()> ItemSelected;

  // The surface as drawn, for tests.
  const QImage& Surface() const { return surface_; }

 protected:
  void Paint(QPainter& painter) override;
  void ApplyGeometry() override;

 private:
  class AfterMouse;
  void MouseIn();
  void SelectItem();
  void ClearSurface();
  void MakeShape(const platform::Picture& picture);
  QSize pixelSize_;

  uint8_t iState_ = 0;
  platform::Picture mouseOriPic_;
  platform::Picture mouseInPic_;
  std::string iCaption_ = "1";
  std::string iFont_;  // no caption is drawn until init names the font
  int16_t iFontSize_ = 10;
  platform::Color iColor_ = 0xFFFFFF;
  uint8_t istyle_ = 0;
  QImage surface_;
  std::unique_ptr<QObject> afterMouse_;
};

}  // namespace uikit
