// Window snapping: the geometry as a table, and a form dragged by its handle.
#include "uikit/window_snap.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <vector>

#include "platform/forms.h"
#include "tests/platform/forms_test_util.h"
#include "uikit/window_snap_qt.h"

namespace uikit {
namespace {

// The order is left, top, right, bottom, in pixels.
constexpr SnapRect kWorkArea{0, 0, 1000, 700};

// The window's top left is the cursor plus the anchor, and an edge less than 10 from a target's
// edge then jumps onto it. With the cursor at 795 the right edge is at 995, 5 short of 1000, so
// the left becomes 800. An area only attracts a window that lies alongside it: at y = 800 the
// window is below the bottom at 700, so x = 3 stays.
TEST(WindowSnap, MovingFollowsTheCursorAndSnapsToTheNearEdge) {
  struct Case {
    const char* name;
    SnapPoint cursor, anchor;
    // The order of the targets counts. In the last case x = 3 is near both 0 and 8, and the second
    // target's right edge at 8 decides.
    std::vector<SnapRect> targets;
    SnapPoint topLeft;
  } cases[] = {
      {"9 from the left snaps", {9, 300}, {0, 0}, {kWorkArea}, {0, 300}},
      {"10 from the left does not", {10, 300}, {0, 0}, {kWorkArea}, {10, 300}},
      {"right edge onto the left edge", {-195, 300}, {0, 0}, {kWorkArea}, {-200, 300}},
      {"left edge onto the right edge", {992, 300}, {0, 0}, {kWorkArea}, {1000, 300}},
      {"right edge onto the right edge", {795, 300}, {0, 0}, {kWorkArea}, {800, 300}},
      {"top", {300, -6}, {0, 0}, {kWorkArea}, {300, 0}},
      {"bottom onto bottom", {300, 595}, {0, 0}, {kWorkArea}, {300, 600}},
      {"bottom onto top", {300, -104}, {0, 0}, {kWorkArea}, {300, -100}},
      {"both axes", {4, 603}, {0, 0}, {kWorkArea}, {0, 600}},
      {"beside the area only", {3, 800}, {0, 0}, {kWorkArea}, {3, 800}},
      {"anchor kept", {500, 300}, {-20, -5}, {kWorkArea}, {480, 295}},
      {"a later target wins", {3, 300}, {0, 0}, {kWorkArea, {-300, 0, 8, 700}}, {8, 300}},
  };
  const SnapRect window{111, 222, 311, 322};  // 200 x 100; where it was does not matter
  for (const Case& c : cases) {
    const SnapRect r = SnapMovingRect(c.cursor, c.anchor, window, c.targets);
    EXPECT_EQ(r.left, c.topLeft.x) << c.name;
    EXPECT_EQ(r.top, c.topLeft.y) << c.name;
    // Snapping has to shift both edges of an axis together; moving just the near one would stretch
    // the window.
    EXPECT_EQ(r.right - r.left, 200) << c.name;
    EXPECT_EQ(r.bottom - r.top, 100) << c.name;
  }
}

// Edges that are not dragged stay put even when they are in reach. In the "left" case 7 becomes 0,
// while the top at 3 and the bottom at 695 are kept. An unknown edge code changes nothing,
// although all four edges there are 5 away.
TEST(WindowSnap, SizingSnapsOnlyTheDraggedEdges) {
  struct Case {
    const char* name;
    int edge;
    SnapRect proposed, expected;
  } cases[] = {
      {"left", kEdgeLeft, {7, 3, 300, 695}, {0, 3, 300, 695}},
      {"top", kEdgeTop, {3, 4, 300, 200}, {3, 0, 300, 200}},
      {"bottom right", kEdgeBottomRight, {100, 100, 995, 705}, {100, 100, 1000, 700}},
      {"top left", kEdgeTopLeft, {-8, 9, 300, 200}, {0, 0, 300, 200}},
      {"10 away", kEdgeLeft, {10, 100, 300, 200}, {10, 100, 300, 200}},
      {"no such edge", 9, {5, 5, 995, 695}, {5, 5, 995, 695}},
  };
  const std::vector<SnapRect> targets = {kWorkArea};
  for (const Case& c : cases) {
    EXPECT_EQ(SnapSizingRect(c.edge, c.proposed, targets), c.expected) << c.name;
  }
}

// Here held means the buttons down after the event, so a release passes none. sendEvent goes
// straight to the widget and returns once it is handled, so the form's position can be checked on
// the next line.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, widget->mapFromGlobal(QPointF(global)), QPointF(global), button, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

TEST(MagneticWnd, AFormsWindowDragSnapsToTheWorkArea) {
  platform::Form form;
  form.SetBorderless(true);
  // Form positions are in twips, 15 to a pixel here, while the mouse and the work area use pixels.
  form.Move(100 * 15, 100 * 15, 200 * 15, 100 * 15);
  platform::Label handle(form);
  handle.Move(0, 0, 200 * 15, 20 * 15);
  int handleDowns = 0;
  handle.MouseDown = [&](int, int, double, double) {
    ++handleDowns;
    form.StartWindowDrag();
  };
  MagneticWnd magnetic;
  // A fixed work area keeps the results independent of the screen the test runs on.
  magnetic.workArea = [] { return QRect(0, 0, 1000, 700); };
  EXPECT_TRUE(magnetic.AddWindow(form));
  EXPECT_FALSE(magnetic.AddWindow(form)) << "registered once";

  // The form is at (100, 100), so this grips it at (10, 5), and later positions are the cursor
  // less that grip: (60, 305) gives (50, 300), and (17, 405) gives (7, 400), whose left edge snaps
  // to 0.
  SendMouse(handle.Widget(), QEvent::MouseButtonPress, {110, 105}, Qt::LeftButton);
  SendMouse(handle.Widget(), QEvent::MouseMove, {60, 305}, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(form.Left(), 50 * 15);
  EXPECT_DOUBLE_EQ(form.Top(), 300 * 15);
  SendMouse(handle.Widget(), QEvent::MouseMove, {17, 405}, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(form.Left(), 0) << "7 pixels from the edge snaps";
  EXPECT_DOUBLE_EQ(form.Top(), 400 * 15);
  SendMouse(handle.Widget(), QEvent::MouseButtonRelease, {17, 405}, Qt::NoButton);
  // Were the drag still on, this would put the left edge at 490.
  SendMouse(handle.Widget(), QEvent::MouseMove, {500, 500}, Qt::NoButton);
  EXPECT_DOUBLE_EQ(form.Left(), 0) << "no move after the release";
  EXPECT_EQ(handleDowns, 1) << "the handle's own events still arrive";
}

TEST(MagneticWnd, DragThroughTheWindowSystemPath) {
  platform::Form form;
  platform::Label handle(form);
  handle.Move(0, 0, 200 * 15, 20 * 15);
  forms_test::ShowForm(form);
  form.Move(50 * 15, 40 * 15);
  handle.MouseDown = [&](int, int, double, double) { form.StartWindowDrag(); };
  MagneticWnd magnetic;
  magnetic.workArea = [] { return QRect(0, 0, 1000, 700); };
  magnetic.AddWindow(form);
  // Window positions: the press, then a move that would put the left edge 6 from the area's.
  const QPoint grip = forms_test::At(handle, 10, 5);
  forms_test::Press(form, grip);
  // The left edge would go from 50 to 6 and snaps to 0, and the top goes from 40 to 140. The
  // window thus moves 50 left while the mouse moves 44, which is where the 6 in the release comes
  // from.
  forms_test::MoveTo(form, grip + QPoint(-44, 100));
  // The window moved under the mouse: the same screen point is now 6 right of the grip.
  forms_test::Release(form, grip + QPoint(6, 0));
  EXPECT_DOUBLE_EQ(form.Left(), 0);
  EXPECT_DOUBLE_EQ(form.Top(), 140 * 15);
}

}  // namespace
}  // namespace uikit
