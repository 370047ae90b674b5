#include "uikit/window_snap_qt.h"

#include <QApplication>
#include <QScreen>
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
  for (const Window& w : windows_) {
    if (!w.widget) continue;
    w.form->EnterSizeMove = nullptr;
    w.form->Moving = nullptr;
    w.form->ExitSizeMove = nullptr;
  }
}

bool MagneticWnd::AddWindow(platform::Form& form) {
  if (IndexOf(form) >= 0) return false;
  windows_.push_back({&form, form.Widget()});
  rects_.resize(windows_.size() + 1);
  ReadRects();
  form.EnterSizeMove = [this, &form](QPoint pointer) {
    EnterSizeMove(form, {pointer.x(), pointer.y()});
  };
  form.Moving = [this, &form](QRect& proposed, QPoint pointer) {
    Moving(form, proposed, {pointer.x(), pointer.y()});
  };
  form.ExitSizeMove = [this] { ReadRects(); };
  return true;
}

void MagneticWnd::EnterSizeMove(platform::Form& form, SnapPoint cursor) {
  rects_[0] = WorkArea(form);
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (!windows_[i].widget) continue;
    // A maximised window fills the work area, whatever its stored rectangle.
    platform::Form& w = *windows_[i].form;
    rects_[i + 1] = w.WindowState() == 2 ? rects_[0] : FormRect(w);
  }
  anchor_ = DragAnchor(rects_[IndexOf(form) + 1], cursor);
}

void MagneticWnd::Moving(platform::Form& form, QRect& proposed, SnapPoint cursor) {
  const int self = IndexOf(form) + 1;
  std::vector<SnapRect> targets;
  for (size_t i = 0; i < rects_.size(); ++i) {
    // The work area, then every other window still there.
    if (static_cast<int>(i) != self && (i == 0 || windows_[i - 1].widget)) {
      targets.push_back(rects_[i]);
    }
  }
  const SnapRect at{proposed.left(), proposed.top(), proposed.left() + proposed.width(),
                    proposed.top() + proposed.height()};
  const SnapRect r = SnapMovingRect(cursor, anchor_, at, targets);
  proposed.moveTopLeft(QPoint(r.left, r.top));
}

void MagneticWnd::ReadRects() {
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (windows_[i].widget) rects_[i + 1] = FormRect(*windows_[i].form);
  }
}

SnapRect MagneticWnd::WorkArea(platform::Form& form) const {
  if (workArea) return ToSnapRect(workArea());
  QScreen* screen = form.Widget() ? form.Widget()->screen() : nullptr;
  if (!screen) screen = QApplication::primaryScreen();
  return screen ? ToSnapRect(screen->availableGeometry()) : SnapRect{};
}

int MagneticWnd::IndexOf(const platform::Form& form) const {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&form](const Window& w) { return w.form == &form; });
  return it == windows_.end() ? -1 : static_cast<int>(it - windows_.begin());
}

}  // namespace uikit
