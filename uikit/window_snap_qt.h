#pragma once
// MagneticWnd: snaps registered forms to the edges of the screen's work area, and to each
// other, while they are dragged by a handle. The handle's press starts the move (the window
// rectangles and the offset from the cursor to the window are taken then), each move places
// the window at the cursor with that offset and snaps it, the release ends the move. The
// handle's own mouse events still reach its handlers.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

#include "platform/forms_form.h"
#include "uikit/window_snap.h"

namespace uikit {

class MagneticWnd : public QObject {
 public:
  MagneticWnd();
  ~MagneticWnd() override;

  // Registers a form; false when it already is.
  bool AddWindow(platform::Form& form);
  // Dragging handle (a control on form) moves form. Registers the form when it is not yet.
  void AddDragHandle(platform::Control& handle, platform::Form& form);

  // The work area in screen pixels; the form's screen's available area unless a test sets it.
  std::function<QRect()> workArea;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Handle {
    QPointer<QObject> widget;
    platform::Form* form;
  };
  void EnterSizeMove(platform::Form& form, SnapPoint cursor);
  void Moving(platform::Form& form, SnapPoint cursor);
  void ExitSizeMove();
  void ReadRects();
  SnapRect WorkArea(platform::Form& form) const;
  int IndexOf(const platform::Form& form) const;

  std::vector<platform::Form*> windows_;
  std::vector<SnapRect> rects_;  // 0 the work area, then the windows as the move started
  SnapPoint anchor_;
  std::vector<Handle> handles_;
  platform::Form* moving_ = nullptr;
};

}  // namespace uikit
