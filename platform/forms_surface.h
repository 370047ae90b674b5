#pragma once
// The background and persistent drawing of a form or picture box: BackColor, then Picture at its
// own size in the top-left corner, then what was drawn (PaintPicture), which stays until Cls.
// Coordinates are in the owner's ScaleMode units.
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
  // Grows the drawing to the given pixel size now, keeping what was drawn.
  void Reserve(QSize size) { Drawing(size); }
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
  // The drawing in pixels, grown to the given size.
  QImage& Drawing(QSize size);
  QImage drawing_;
};

}  // namespace platform
