#include "platform/web_page_window.h"

#include <QApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

namespace platform {
namespace {

// A window of its own for the content, which moves there from the window it was in.
QWidget* WindowFor(QWidget* content) {
  auto* window =
      new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
  return window;
}

}  // namespace

PageWindow::PageWindow(QWidget& panel, QWidget* content)
    : QObject(&panel), panel_(panel), content_(content), window_(WindowFor(content)) {
  qApp->installEventFilter(this);
  Schedule();
}

PageWindow::~PageWindow() { delete window_.data(); }

// Every widget's geometry, visibility and stacking events pass here; only those of the panel,
// of its containers and of their siblings over the panel lead to an update, once per pass of
// the event loop.
bool PageWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
    case QEvent::ChildRemoved:
      if (watched->isWidgetType() && Concerns(static_cast<QWidget*>(watched), event)) Schedule();
      break;
    case QEvent::Expose:  // the top-level window came onto the screen or left it
      if (watched->isWindowType() && watched == panel_.window()->windowHandle()) Schedule();
      break;
    default:
      break;
  }
  return false;
}

bool PageWindow::OnChain(const QWidget* widget) const {
  for (const QWidget* w = &panel_; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (w == widget) return true;
  }
  return false;
}

// The panel and its containers, and their siblings where they overlap the panel now or did
// before a move or resize.
bool PageWindow::Concerns(QWidget* widget, QEvent* event) const {
  if (OnChain(widget)) return true;
  QWidget* parent = widget->parentWidget();
  if (widget->isWindow() || !OnChain(parent)) return false;
  const QRect panel(panel_.mapTo(parent, QPoint()), panel_.size());
  QRect before = widget->geometry();
  if (event->type() == QEvent::Move) before.moveTopLeft(static_cast<QMoveEvent*>(event)->oldPos());
  if (event->type() == QEvent::Resize) before.setSize(static_cast<QResizeEvent*>(event)->oldSize());
  return widget->geometry().intersects(panel) || before.intersects(panel);
}

void PageWindow::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        scheduled_ = false;
        Update();
      },
      Qt::QueuedConnection);
}

QRegion PageWindow::Uncovered() const {
  QRegion region(panel_.rect());
  QPoint offset;  // the panel's origin in the current container's pixels
  for (QWidget* w = &panel_; !w->isWindow() && !region.isEmpty(); w = w->parentWidget()) {
    QWidget* parent = w->parentWidget();
    offset += w->pos();
    region &= parent->rect().translated(-offset);
    const QObjectList& children = parent->children();
    for (qsizetype i = children.indexOf(w) + 1; i < children.size(); ++i) {
      auto* above = qobject_cast<QWidget*>(children[i]);
      if (!above || above->isWindow() || above->isHidden()) continue;
      const QRegion covered = above->mask().isEmpty() ? QRegion(above->rect()) : above->mask();
      region -= covered.translated(above->pos() - offset);
    }
  }
  return region;
}

void PageWindow::Update() {
  if (!window_) return;
  QWidget* top = panel_.window();
  QWindow* topWindow = top->windowHandle();
  const QRegion shown =
      panel_.isVisible() && topWindow && topWindow->isExposed() ? Uncovered() : QRegion();
  if (shown.isEmpty()) {
    window_->hide();
    return;
  }
  // The window system's window of the top-level is made anew when some of its flags change, and
  // the page's, a child of the old one, went with it: the content moves to a new window. Moved
  // between windows, it sets up its textures anew; one window made anew under it would not.
  if (QWindow* own = window_->windowHandle();
      own && own->parent() == topWindow && embeddedIn_ != topWindow->winId() && content_) {
    const std::unique_ptr<QWidget> gone(window_.data());
    window_ = WindowFor(content_);
  }
  // Created off the screen, then made a child window of the top-level's before it ever shows.
  window_->winId();
  QWindow* own = window_->windowHandle();
  if (own->parent() != topWindow) own->setParent(topWindow);
  embeddedIn_ = topWindow->winId();
  const QRect place(panel_.mapTo(top, QPoint()), panel_.size());
  if (window_->geometry() != place) window_->setGeometry(place);
  const QRegion mask = shown == QRegion(panel_.rect()) ? QRegion() : shown;
  if (window_->mask() != mask) {
    if (mask.isEmpty()) {
      window_->clearMask();
    } else {
      window_->setMask(mask);
    }
  }
  window_->show();
}

}  // namespace platform
