#pragma once
// The background and persistent drawing of a form or picture box: BackColor, then Picture at its
// own size in the top-left corner, then what was drawn (PaintPicture), which stays until Cls.
// Coordinates are in the owner's ScaleMode units.
#include <vector>

#include "platform/forms_control.h"

namespace platform {

class Surface {
 public:
  Color backColor = 0x8000000F;
  Picture picture;

  // Draws background, picture and drawing into a widget of the given pixel size.
  void Paint(QPainter& painter, QSize size) const;
  // Clears what was drawn.
  void Cls();
  // Copies a part of a picture, stretched, onto the drawing; all values in units (the source
  // in the same units as the destination, as the window system measures it).
  void PaintPicture(const Picture& source, double x, double y, double width, double height,
                    double srcX, double srcY, double srcWidth, double srcHeight,
                    double unitsPerPixel, QSize size);
  // The colour shown at a point (background, picture and drawing together).
  Color Point(double x, double y, double unitsPerPixel) const;
  // Writes one line of text onto the drawing with its top-left corner at x, y (units), over
  // what is there.
  void PrintText(const std::string& text, double x, double y, const FontSpec& font, Color color,
                 double unitsPerPixel, QSize size);

 private:
  // A picture copied onto the drawing, kept as a copy until text is written over it: a window's
  // frame, copied along its edges, costs no picture of the window's size.
  struct Copy {
    Picture source;
    QRectF dest, src;  // pixels
    QSize extent;      // the drawing's size when copied: nothing shows beyond it
  };
  static constexpr size_t kMaxCopies = 64;

  void DrawCopies(QPainter& painter) const;
  // Draws the kept copies onto the drawing.
  void Flatten();
  // The drawing in pixels, grown to the given size.
  QImage& Drawing(QSize size);
  QImage drawing_;
  QSize extent_;  // the size the drawing has grown to, with or without its pixels
  std::vector<Copy> copies_;
};

}  // namespace platform
