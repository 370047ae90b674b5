#pragma once
// PageWindow: shows content that composes through textures (the web engine's view) over a
// panel of a window that paints on the plain raster path. Among the window's own widgets it
// would switch the whole window to texture composition, so that every repaint of the window
// and every frame of the page paid for all of it; and as Qt picks that way of painting from
// every widget under a top-level, child windows included, again each time the window system's
// window is made anew (new flags: bringing the table to the front), it would leave the window
// flushing through a composition never set up. Here the content lives in a top-level widget of
// its own, no child of the panel's, embedded only in the window system as a child window of the
// panel's top-level window: it goes with that window (moved, minimised, hidden, stacked under
// the program's other windows) by itself, and moves to a new window when that one is made anew.
// It is placed over the panel and shaped to the part of the panel that its containers' edges and
// the siblings stacked above the panel or above one of its containers leave uncovered; it
// shows while the panel is visible, its window is on the screen and some of the panel is
// uncovered. It never takes the keyboard focus.
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace platform {

class PageWindow : public QObject {
 public:
  // Takes content. This is a child of the panel and takes the window with it when it goes.
  PageWindow(QWidget& panel, QWidget* content);
  ~PageWindow() override;

  // The window the content lives in.
  QWidget& Window() const { return *window_; }
  // The part of the panel that is not covered, in the panel's pixels.
  QRegion Uncovered() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The panel or one of its containers, up to the top-level.
  bool OnChain(const QWidget* widget) const;
  bool Concerns(QWidget* widget, QEvent* event) const;
  void Schedule();
  void Update();

  QWidget& panel_;
  QPointer<QWidget> content_;
  QPointer<QWidget> window_;
  bool scheduled_ = false;
  WId embeddedIn_ = 0;  // the top-level's window system window the page's was made in
};

}  // namespace platform
