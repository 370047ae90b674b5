#pragma once
// MagneticWnd: snaps registered forms to the edges of the screen's work area, and to each
// other, while the player drags them. It follows each registered form's window drag: its start
// takes the window rectangles and the offset from the pointer to the window, each step places
// the window at the pointer with that offset and snaps it, the end reads the rectangles again.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/forms_form.h"
#include "uikit/window_snap.h"

namespace uikit {

class MagneticWnd {
 public:
  MagneticWnd();
  ~MagneticWnd();
  MagneticWnd(const MagneticWnd&) = delete;
  MagneticWnd& operator=(const MagneticWnd&) = delete;

  // Registers a form and follows its window drag; false when it already is.
  bool AddWindow(platform::Form& form);

  // The work area in screen pixels; the form's screen's available area unless a test sets it.
  std::function<QRect()> workArea;

 private:
  struct Window {
    platform::Form* form;
    QPointer<QWidget> widget;  // whether the form is still there
  };
  void EnterSizeMove(platform::Form& form, SnapPoint cursor);
  void Moving(platform::Form& form, QRect& proposed, SnapPoint cursor);
  void ReadRects();
  SnapRect WorkArea(platform::Form& form) const;
  int IndexOf(const platform::Form& form) const;

  std::vector<Window> windows_;
  std::vector<SnapRect> rects_;  // 0 the work area, then the windows as the move started
  SnapPoint anchor_;
};

}  // namespace uikit
