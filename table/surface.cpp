#include "table/surface.h"

#include "table/controls.h"

namespace table {

platform::Container& Surface::Host() { return Ui(form_).Pic1; }

Point Surface::ScreenOrigin() const {
  const platform::PictureBox& pic = Ui(form_).Pic1;
  return {form_.Left() + pic.Left(), form_.Top() + pic.Top()};
}

double Surface::Width() const { return Ui(form_).Pic1.Width(); }

double Surface::Height() const { return Ui(form_).Pic1.Height(); }

}  // namespace table
