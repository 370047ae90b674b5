#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFontInfo>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "tests/platform/forms_test_util.h"

namespace {

using platform::Form;

TEST(FormsForm, StartsHiddenAndShowsWithAnOwner) {
  Form main;
  Form overlay;
  EXPECT_FALSE(overlay.Visible());
  overlay.SetBorderless(true);
  overlay.SetShowInTaskbar(false);
  overlay.Move(3615, 7920, 9120, 2205);
  overlay.Show(0, &main);
  EXPECT_TRUE(overlay.Visible());
  EXPECT_EQ(overlay.Owner(), &main);
  EXPECT_EQ(overlay.Widget()->parentWidget(), main.Widget());
  EXPECT_TRUE(overlay.Widget()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(overlay.Widget()->geometry(), QRect(241, 528, 608, 147));
  overlay.Hide();
  EXPECT_FALSE(overlay.Widget()->isVisible());
}

TEST(FormsForm, OpacityRangeTopMostAndState) {
  Form bubble;
  EXPECT_TRUE(bubble.SetOpacity(200));
  EXPECT_FALSE(bubble.SetOpacity(-1));
  EXPECT_FALSE(bubble.SetOpacity(256));
  EXPECT_EQ(bubble.Opacity(), 200);
  EXPECT_DOUBLE_EQ(bubble.Widget()->windowOpacity(), 200 / 255.0);

  bubble.SetTopMost(true);
  EXPECT_TRUE(bubble.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
  bubble.SetTopMost(false);
  EXPECT_FALSE(bubble.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);

  bubble.Show();
  bubble.SetWindowState(1);
  EXPECT_TRUE(bubble.Minimized());
  bubble.SetWindowState(0);
  EXPECT_EQ(bubble.WindowState(), 0);
}

TEST(FormsForm, ModalShowReturnsWhenHidden) {
  Form dialog;
  bool shownWhileWaiting = false;
  QTimer::singleShot(0, [&] {
    shownWhileWaiting = dialog.Visible();
    dialog.Hide();
  });
  dialog.Show(1);
  EXPECT_TRUE(shownWhileWaiting);
  EXPECT_FALSE(dialog.Visible());
}

// The work waits for the first paint, and not for a show that has not painted yet; work given
// later runs at once.
TEST(FormsForm, WorkAfterTheFirstPaintRunsOnceThePaintIsDone) {
  Form form;
  std::vector<std::string> done;
  form.AfterFirstPaint([&] { done.push_back("first"); });
  form.SetBorderless(true);
  form.Move(0, 0, 400 * 15, 300 * 15);
  form.Show();
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 5000));
  EXPECT_EQ(done, std::vector<std::string>{"first"});
  form.AfterFirstPaint([&] { done.push_back("later"); });
  EXPECT_EQ(done, (std::vector<std::string>{"first", "later"}));
}

TEST(FormsForm, ClosingByTheUserUnloadsAndHides) {
  Form dialog;
  forms_test::ShowForm(dialog);
  int unloads = 0;
  dialog.Unload = [&] { ++unloads; };
  dialog.Widget()->close();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.Widget()->isVisible());
}

// A window at 100, 100 pixels dragged by its title bar with the left button.
struct DraggedWindow {
  Form main;
  platform::Label titleBar{main};
  DraggedWindow() {
    titleBar.Move(0, 0, 3000, 300);
    forms_test::ShowForm(main);
    main.Move(1500, 1500);
    titleBar.MouseDown = [this](int button, int, double, double) {
      if (button == platform::kLeftButton) main.StartWindowDrag();
    };
  }
};

TEST(FormsForm, WindowFollowsTheMouseAfterStartWindowDrag) {
  DraggedWindow w;
  Form& main = w.main;
  platform::Label& titleBar = w.titleBar;
  int moves = 0;
  titleBar.MouseMove = [&](int, int, double, double) { ++moves; };

  // Positions are in the window, which moves along: the grip stays under the mouse.
  const QPoint grip = forms_test::At(titleBar, 10, 10);
  forms_test::Press(main, grip);
  forms_test::MoveTo(main, grip + QPoint(30, 20));
  forms_test::Release(main, grip);
  EXPECT_DOUBLE_EQ(main.Left(), 1500 + 30 * 15);
  EXPECT_DOUBLE_EQ(main.Top(), 1500 + 20 * 15);

  // After the release the window stays put.
  moves = 0;
  forms_test::MoveTo(main, grip + QPoint(5, 5));
  EXPECT_DOUBLE_EQ(main.Left(), 1500 + 30 * 15);
  EXPECT_EQ(moves, 1);
}

// A window dragged with the left button stops following the pointer once that button is up,
// whatever else is still held.
TEST(FormsForm, AWindowDragEndsWithItsButton) {
  DraggedWindow w;
  Form& main = w.main;
  std::vector<std::string> course;
  main.EnterSizeMove = [&](QPoint) { course.push_back("enter"); };
  main.ExitSizeMove = [&] { course.push_back("exit"); };

  const QPoint grip = forms_test::At(w.titleBar, 10, 10);
  forms_test::Press(main, grip);
  forms_test::MoveTo(main, grip + QPoint(30, 20));
  forms_test::Press(main, grip, Qt::RightButton);
  forms_test::Release(main, grip);  // the left button up, the right still held
  QMouseEvent move(QEvent::MouseMove, grip + QPoint(40, 40),
                   main.Widget()->mapToGlobal(grip + QPoint(40, 40)), Qt::NoButton, Qt::RightButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(forms_test::WindowOf(main), &move);
  forms_test::Release(main, grip, Qt::RightButton);
  EXPECT_DOUBLE_EQ(main.Left(), 1500 + 30 * 15);
  EXPECT_DOUBLE_EQ(main.Top(), 1500 + 20 * 15);
  EXPECT_EQ(course, (std::vector<std::string>{"enter", "exit"}));
}

TEST(FormsForm, ChineseFontsFallOnTheInstalledFaceAtNinetySixDpi) {
  struct Case {
    double points;
    int pixels;
  };
  for (const Case& c : {Case{9, 12}, Case{10.5, 14}, Case{15.75, 21}}) {
    const QFont font = platform::ToQFont({"宋体", c.points, true});
    EXPECT_EQ(font.pixelSize(), c.pixels);
    EXPECT_EQ(QFontInfo(font).family(), "WenQuanYi Micro Hei");
    EXPECT_TRUE(QFontInfo(font).bold());
  }
}

}  // namespace
