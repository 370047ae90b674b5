// The window a web page shows in, in a real X server, with and without a window manager: it
// follows its panel and the panel's containers and top-level window, is shaped to what covers
// the panel, stays under the program's other windows and never takes the focus. Checked
// against the X server itself (its windows' places and states, the screen's pixels), with
// plain painted content in place of the engine's view.
#include "platform/web_page_window.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "tests/platform/x_server_util.h"
#include "tests/session/net_helpers.h"

namespace {

using platform::PageWindow;
using session::testing::PumpUntil;
using x_test::Root;
using x_test::RootWindows;
using x_test::WindowManagerRuns;
using x_test::X;

constexpr int kWaitMs = 10000;
const QColor kTable(0, 100, 0);
const QColor kContainer(0, 0, 160);
const QColor kPage(240, 200, 60);
const QColor kCover(200, 30, 30);

xcb_window_t ParentOf(xcb_window_t id) {
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
      xcb_query_tree_reply(X(), xcb_query_tree(X(), id), nullptr), free);
  return tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
}

// A window as the X server has it: viewable (mapped, and its ancestors too) and where.
struct XWindow {
  bool viewable = false;
  QRect onScreen;
};

// Asked of the widget's window system window now (QWidget::winId keeps the first one when the
// window system's window is made anew); none yet: not viewable.
XWindow Inspect(QWidget& widget) {
  XWindow out;
  if (!widget.windowHandle()) return out;
  const auto id = static_cast<xcb_window_t>(widget.windowHandle()->winId());
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
      xcb_get_geometry_reply(X(), xcb_get_geometry(X(), id), nullptr), free);
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> origin(
      xcb_translate_coordinates_reply(X(), xcb_translate_coordinates(X(), id, Root(), 0, 0),
                                      nullptr),
      free);
  if (!geometry || !origin) return out;
  out.viewable = x_test::Viewable(id);
  out.onScreen = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
  return out;
}

QWidget* Painted(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  return widget;
}

// A top-level window with a container holding the panel; the page window over the panel.
class PageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Painted(&top_, kTable);
    top_.setGeometry(40, 30, 640, 480);
    container_ = Painted(new QWidget(&top_), kContainer);
    container_->setGeometry(100, 100, 400, 300);
    panel_ = new QWidget(container_);
    panel_->setGeometry(20, 20, 100, 80);
    page_ = new PageWindow(*panel_, Painted(new QWidget, kPage));
    top_.show();
    ASSERT_TRUE(WaitShown());
  }

  QWidget& Page() { return page_->Window(); }
  // The panel on the screen, as the X server places the top-level window.
  QRect PanelOnScreen() {
    const QPoint origin = Inspect(top_).onScreen.topLeft() + panel_->mapTo(&top_, QPoint());
    return QRect(origin, panel_->size());
  }
  QColor At(QPoint onScreen) {
    grab_ = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return grab_.pixelColor(onScreen);
  }
  // The page window over the whole panel, on the screen.
  bool WaitShown() {
    return PumpUntil(
        [&] {
          const XWindow page = Inspect(Page());
          return page.viewable && page.onScreen == PanelOnScreen() &&
                 At(PanelOnScreen().center()) == kPage;
        },
        kWaitMs);
  }
  bool WaitHidden() {
    return PumpUntil([&] { return !Inspect(Page()).viewable && !Page().isVisible(); }, kWaitMs);
  }

  QWidget top_;
  QWidget* container_ = nullptr;
  QWidget* panel_ = nullptr;
  PageWindow* page_ = nullptr;  // a child of the panel
  QImage grab_;
};

TEST_F(PageWindowTest, FollowsThePanelItsContainerAndItsWindow) {
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"panel moved", [this] { panel_->move(150, 90); }},
      {"panel resized", [this] { panel_->resize(160, 120); }},
      {"container moved", [this] { container_->move(30, 60); }},
      {"window moved", [this] { top_.move(200, 150); }},
      // New flags make the window system's window anew, as bringing the table to the front does.
      {"window made anew",
       [this] {
         top_.setWindowFlags(top_.windowFlags() ^ Qt::WindowStaysOnTopHint);
         top_.show();
       }},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_TRUE(WaitShown()) << c.what;
  }
}

// Hidden by Qt, unmapped by the window system as a window manager does when it minimises the
// window, or minimised where a window manager runs: the page's window leaves the screen and
// stops drawing; it comes back in place.
TEST_F(PageWindowTest, HidesWithThePanelItsContainerAndItsWindow) {
  struct Case {
    const char* what;
    std::function<void(bool)> show;
  };
  std::vector<Case> cases = {
      {"panel", [this](bool on) { panel_->setVisible(on); }},
      {"container", [this](bool on) { container_->setVisible(on); }},
      {"window", [this](bool on) { top_.setVisible(on); }},
      {"window unmapped",
       [this](bool on) {
         const auto id = static_cast<xcb_window_t>(top_.winId());
         on ? xcb_map_window(X(), id) : xcb_unmap_window(X(), id);
         xcb_flush(X());
       }},
  };
  if (WindowManagerRuns()) {
    cases.push_back(
        {"window minimised", [this](bool on) { on ? top_.showNormal() : top_.showMinimized(); }});
  }
  for (const auto& c : cases) {
    c.show(false);
    EXPECT_TRUE(WaitHidden()) << c.what;
    c.show(true);
    EXPECT_TRUE(WaitShown()) << c.what;
  }
}

// What the container's edges cut off and what is stacked above the panel or its container
// shows in place of the page.
TEST_F(PageWindowTest, ShapedToWhatCoversThePanel) {
  QWidget* over = Painted(new QWidget(container_), kCover);  // made last: above the panel
  over->setGeometry(70, 0, 200, 200);
  over->show();
  QWidget* overContainer = Painted(new QWidget(&top_), kCover);  // above the container
  overContainer->setGeometry(100, 100, 60, 60);
  const auto sees = [&](QPoint inPanel, const QColor& colour) {
    const QPoint at = PanelOnScreen().topLeft() + inPanel;
    return PumpUntil([&] { return At(at) == colour; }, kWaitMs);
  };
  EXPECT_TRUE(sees({10, 40}, kPage));
  EXPECT_TRUE(sees({90, 40}, kCover));
  over->lower();
  EXPECT_TRUE(sees({90, 40}, kPage));
  overContainer->show();  // covers the panel's top-left corner in the top-level
  EXPECT_TRUE(sees({10, 10}, kCover));
  EXPECT_TRUE(sees({50, 60}, kPage));
  overContainer->hide();
  panel_->move(350, 250);  // half out of the container, at its bottom-right corner
  EXPECT_TRUE(sees({20, 20}, kPage));
  EXPECT_TRUE(sees({70, 20}, kTable));
  EXPECT_TRUE(sees({20, 70}, kTable));
  // Wholly outside, as the advertisement panel is parked while its page loads.
  panel_->move(1280, 1024);
  EXPECT_TRUE(WaitHidden());
  panel_->move(20, 20);
  EXPECT_TRUE(WaitShown());
}

// The program's other windows over the table window cover the page too, also when the page
// shows after them.
TEST_F(PageWindowTest, StaysUnderTheProgramsOtherWindows) {
  QWidget* other = Painted(new QWidget(&top_, Qt::Tool | Qt::FramelessWindowHint), kCover);
  other->setGeometry(PanelOnScreen().adjusted(50, 0, 50, 0));
  other->show();
  const QPoint covered = PanelOnScreen().center() + QPoint(30, 0);
  EXPECT_TRUE(PumpUntil([&] { return At(covered) == kCover; }, kWaitMs));
  panel_->hide();
  ASSERT_TRUE(WaitHidden());
  panel_->show();
  ASSERT_TRUE(WaitShown());
  EXPECT_EQ(At(covered), kCover);
}

// The page's window is a window inside the table window, not one of the screen's: no window
// manager lists it (no taskbar entry) and none frames it.
TEST_F(PageWindowTest, IsNoWindowOfTheScreen) {
  const auto page = static_cast<xcb_window_t>(Page().winId());
  EXPECT_EQ(ParentOf(page), static_cast<xcb_window_t>(top_.winId()));
  if (WindowManagerRuns()) {
    const auto listed = [](xcb_window_t id) {
      const std::vector<xcb_window_t> all = RootWindows("_NET_CLIENT_LIST");
      return std::find(all.begin(), all.end(), id) != all.end();
    };
    ASSERT_TRUE(PumpUntil([&] { return listed(static_cast<xcb_window_t>(top_.winId())); }));
    EXPECT_FALSE(listed(page));
  }
}

// A click on the page leaves the keyboard focus in the table window.
TEST_F(PageWindowTest, NeverTakesTheFocus) {
  top_.activateWindow();
  ASSERT_TRUE(
      PumpUntil([&] { return QGuiApplication::focusWindow() == top_.windowHandle(); }, kWaitMs));
  bool clicked = false;
  struct Seen : QObject {
    bool* clicked;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonRelease) *clicked = true;
      return false;
    }
  } seen;
  seen.clicked = &clicked;
  Page().windowHandle()->installEventFilter(&seen);
  const auto id = static_cast<xcb_window_t>(Page().winId());
  for (const uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
    xcb_button_press_event_t click{};
    click.response_type = type;
    click.detail = 1;
    click.root = Root();
    click.event = id;
    click.event_x = 10;
    click.event_y = 10;
    click.root_x = static_cast<int16_t>(PanelOnScreen().x() + 10);
    click.root_y = static_cast<int16_t>(PanelOnScreen().y() + 10);
    click.same_screen = 1;
    xcb_send_event(X(), false, id, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
                   reinterpret_cast<const char*>(&click));
  }
  xcb_flush(X());
  ASSERT_TRUE(PumpUntil([&] { return clicked; }, kWaitMs));
  session::testing::PumpReady();
  EXPECT_EQ(QGuiApplication::focusWindow(), top_.windowHandle());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  // Started beside a window manager: wait until it manages the screen.
  if (qEnvironmentVariableIsSet("LUODUI_TEST_WINDOW_MANAGER") &&
      !PumpUntil(WindowManagerRuns, kWaitMs)) {
    std::fprintf(stderr, "no window manager came up\n");
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
