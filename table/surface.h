#pragma once
// The table surface as the other subsystems see it: a parent for the controls they place on
// the table, and where it stands on the screen for the windows they place over it.
#include "table/geometry.h"
#include "table/main_form.h"

namespace table {

class Surface {
 public:
  explicit Surface(MainForm& form) : form_(form) {}

  // The surface as the parent of a control; its inner size is the container's scale size.
  platform::Container& Host();
  // The surface's top-left corner in the screen's units of the window (twips).
  Point ScreenOrigin() const;
  // The surface's size in the window's units.
  double Width() const;
  double Height() const;

 private:
  MainForm& form_;
};

}  // namespace table
