// Keyboard focus under the real window system: the seat info card, which comes up on hover,
// leaves the X server's input focus where it was, so Esc still reaches the table and typing
// still lands in the chat box.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>

#include "table/controls.h"
#include "tests/app/client_fixture.h"
#include "tests/platform/forms_test_util.h"

namespace app::testing {
namespace {

constexpr int kWaitMs = 10000;

class Focus : public WholeClient {
 protected:
  void SetUp() override {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) GTEST_SKIP() << "needs an X server";
    xcb_ = x11->connection();
    ASSERT_TRUE(SitDown());
    QWidget* main = form().Widget();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWaitMs));
  }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }

  // The window that holds the X server's input focus, once the server has handled every
  // request sent so far (the reply comes after them); nullptr for a window not ours.
  QWindow* FocusedWindow() {
    QCoreApplication::processEvents();
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(xcb_, xcb_get_input_focus(xcb_), nullptr);
    if (!reply) return nullptr;
    const WId focus = reply->focus;
    free(reply);
    for (QWindow* w : QGuiApplication::allWindows()) {
      if (w->handle() && w->winId() == focus) return w;
    }
    return nullptr;
  }
  // A window shown, once it is on the screen (the window system has mapped it).
  bool OnScreen(platform::Form& window) {
    return QTest::qWaitForWindowExposed(window.Widget(), kWaitMs);
  }
  // A key typed on the keyboard: it goes to the window with the input focus.
  void Type(Qt::Key key, char text = 0) {
    QWindow* focused = FocusedWindow();
    ASSERT_NE(focused, nullptr);
    if (text) {
      QTest::keyClick(focused, text);
    } else {
      QTest::keyClick(focused, key);
    }
    QCoreApplication::processEvents();
  }
  void Hover(platform::Control& control) {
    forms_test::MoveTo(form(), forms_test::At(control));
    QCoreApplication::processEvents();
  }

  xcb_connection_t* xcb_ = nullptr;
};

TEST_F(Focus, TheSeatCardLeavesEscAndTypingToTheTable) {
  QWindow* main = form().Widget()->windowHandle();
  table::InfoCard& card = *client.Information;

  // Esc on the table, with a seat's card up: the exit dialog opens.
  ui().Pic1.SetFocus();
  Hover(ui().Tou[1]);
  ASSERT_TRUE(card.Visible());
  ASSERT_TRUE(OnScreen(card.Form()));
  EXPECT_EQ(FocusedWindow(), main);
  Type(Qt::Key_Escape);
  platform::Form* exit = client.dialogs->exitForm();
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->Visible());
  exit->Hide();
  card.Hide();
  main->requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWaitMs));

  // Typing in the chat box, with another seat's card up: the letters land in the box.
  ui().Chat.SetFocus();
  Hover(ui().Nid[2]);
  ASSERT_TRUE(card.Visible());
  ASSERT_TRUE(OnScreen(card.Form()));
  EXPECT_EQ(FocusedWindow(), main);
  Type(Qt::Key_A, 'a');
  Type(Qt::Key_B, 'b');
  EXPECT_EQ(ui().Chat.Text(), "ab");
}

}  // namespace
}  // namespace app::testing
