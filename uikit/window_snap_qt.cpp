#include "uikit/window_snap_qt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace uikit {
namespace {

int32_t Pixels(double twips) {
  return static_cast<int32_t>(std::lround(twips / platform::kTwipsPerPixel));
}

SnapRect FormRect(const platform::Form& form) {
  const int32_t left = Pixels(form.Left());
  const int32_t top = Pixels(form.Top());
  return {left, top, left + Pixels(form.Width()), top + Pixels(form.Height())};
}

SnapRect ToSnapRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

MagneticWnd::MagneticWnd() : rects_(1) {}

MagneticWnd::~MagneticWnd() {
  if (moving_) qApp->removeEventFilter(this);
  for (const Handle& h : handles_) {
    if (h.widget) h.widget->removeEventFilter(this);
  }
}

bool MagneticWnd::AddWindow(platform::Form& form) {
  if (IndexOf(form) >= 0) return false;
  windows_.push_back(&form);
  rects_.resize(windows_.size() + 1);
  ReadRects();
  return true;
}

void MagneticWnd::AddDragHandle(platform::Control& handle, platform::Form& form) {
  AddWindow(form);
  handles_.push_back({handle.Widget(), &form});
  handle.Widget()->installEventFilter(this);
}

bool MagneticWnd::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint global = mouse->globalPosition().toPoint();
  const SnapPoint cursor{global.x(), global.y()};
  if (moving_) {
    // The same event may pass here for the window and for the widget: placing the window
    // twice at one cursor position changes nothing.
    if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
      Moving(*moving_, cursor);
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
      ExitSizeMove();
    }
    return false;
  }
  if (type != QEvent::MouseButtonPress || mouse->button() != Qt::LeftButton) return false;
  auto handle = std::find_if(handles_.begin(), handles_.end(),
                             [watched](const Handle& h) { return h.widget == watched; });
  if (handle != handles_.end()) EnterSizeMove(*handle->form, cursor);
  return false;  // the handle's own events go on
}

void MagneticWnd::EnterSizeMove(platform::Form& form, SnapPoint cursor) {
  rects_[0] = WorkArea(form);
  for (size_t i = 0; i < windows_.size(); ++i) {
    // A maximised window fills the work area, whatever its stored rectangle.
    rects_[i + 1] = windows_[i]->WindowState() == 2 ? rects_[0] : FormRect(*windows_[i]);
  }
  anchor_ = DragAnchor(rects_[IndexOf(form) + 1], cursor);
  moving_ = &form;
  // Until the release, follow the mouse wherever the window kit sends its events.
  qApp->installEventFilter(this);
}

void MagneticWnd::ExitSizeMove() {
  moving_ = nullptr;
  qApp->removeEventFilter(this);
  ReadRects();
}

void MagneticWnd::Moving(platform::Form& form, SnapPoint cursor) {
  const int self = IndexOf(form) + 1;
  std::vector<SnapRect> targets;
  for (size_t i = 0; i < rects_.size(); ++i) {
    if (static_cast<int>(i) != self) targets.push_back(rects_[i]);
  }
  const SnapRect r = SnapMovingRect(cursor, anchor_, FormRect(form), targets);
  form.Move(r.left * platform::kTwipsPerPixel, r.top * platform::kTwipsPerPixel);
}

void MagneticWnd::ReadRects() {
  for (size_t i = 0; i < windows_.size(); ++i) rects_[i + 1] = FormRect(*windows_[i]);
}

SnapRect MagneticWnd::WorkArea(platform::Form& form) const {
  if (workArea) return ToSnapRect(workArea());
  QScreen* screen = form.Widget() ? form.Widget()->screen() : nullptr;
  if (!screen) screen = QApplication::primaryScreen();
  return screen ? ToSnapRect(screen->availableGeometry()) : SnapRect{};
}

int MagneticWnd::IndexOf(const platform::Form& form) const {
  auto it = std::find(windows_.begin(), windows_.end(), &form);
  return it == windows_.end() ? -1 : static_cast<int>(it - windows_.begin());
}

}  // namespace uikit
