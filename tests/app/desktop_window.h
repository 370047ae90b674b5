#pragma once
// The whole client's table as a desktop window beside a window manager, with the mouse and the
// keys sent through the X server as a mouse and a keyboard send them (xdotool), and what the
// tests of it share.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <string>

#include "hand/score_windows.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"
#include "tests/dispatch/seated_client.h"
#include "tests/platform/x_server_util.h"

namespace app::testing {

constexpr int kWaitMs = 10000;

inline xcb_window_t Id(const QWidget& window) {
  return static_cast<xcb_window_t>(window.windowHandle()->winId());
}
// A point of a control on the screen: where the X server has its window, plus the control's
// place in it. at: pixels from the control's top-left corner; its centre by default.
inline QPoint OnScreen(platform::Control& control, QPoint at = {-1, -1}) {
  QWidget* w = control.Widget();
  if (at == QPoint(-1, -1)) at = w->rect().center();
  return x_test::PlaceOnScreen(Id(*w->window())) + w->mapTo(w->window(), at);
}
inline void PointTo(QPoint at) {
  ASSERT_TRUE(x_test::Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}));
}
inline void Click(QPoint at, const char* button = "1") {
  PointTo(at);
  ASSERT_TRUE(x_test::Xdotool({"click", button}));
}
// Waits until cond holds, the X server's events handled meanwhile.
inline bool Eventually(const std::function<bool()>& cond) { return QTest::qWaitFor(cond, kWaitMs); }

// A point of the table's bare surface, under no control and no other window.
inline QPoint BareTable(table::MainForm& form) {
  platform::PictureBox& pic = table::Ui(form).Pic1;
  QWidget* surface = pic.Widget();
  for (int y = 150; y < surface->height(); y += 20) {
    for (int x = 20; x < surface->width(); x += 20) {
      const QPoint global = OnScreen(pic, {x, y});
      if (surface->childAt(x, y) ||
          QGuiApplication::topLevelAt(global) != form.Widget()->windowHandle()) {
        continue;
      }
      return global;
    }
  }
  ADD_FAILURE() << "no bare table";
  return {};
}

class DesktopWindow : public dispatch_test::SeatedClient {
 protected:
  void SetUp() override {
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      GTEST_SKIP() << "needs an X server";
    }
    ASSERT_TRUE(QTest::qWaitFor(x_test::WindowManagerRuns, kWaitMs)) << "needs a window manager";
    ASSERT_TRUE(SitDown());
    QWidget* main = form().Widget();
    ASSERT_TRUE(x_test::Activate(*main, kWaitMs));
  }
  // A test that stops with a button held leaves it up for the next.
  void TearDown() override { x_test::Xdotool({"mouseup", "1", "mouseup", "3"}); }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  const table::State& table() { return client.table; }
  hand::ScoreForm& board() { return client.scoreWindows->Score(); }
  QPoint BareTable() { return app::testing::BareTable(form()); }

  // Where the table is and how it shows, for a failure's message.
  std::string Where() {
    const xcb_window_t id = Id(*form().Widget());
    const QPoint at = x_test::PlaceOnScreen(id);
    return "window " + std::to_string(id) + " at " + std::to_string(at.x()) + "," +
           std::to_string(at.y()) + (x_test::Viewable(id) ? ", viewable" : ", not viewable") +
           (form().Minimized() ? ", minimised" : "");
  }
  // A point of a window's own background, under none of its controls.
  static QPoint Background(platform::Form& window) {
    QWidget* w = window.Widget();
    for (int y = 10; y < w->height(); y += 10) {
      for (int x = 10; x < w->width(); x += 10) {
        if (!w->childAt(x, y)) return {x, y};
      }
    }
    ADD_FAILURE() << "no background";
    return {};
  }
};

}  // namespace app::testing
