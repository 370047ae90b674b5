#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFontInfo>
#include <QTimer>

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
  EXPECT_EQ(bubble.WindowState(), 1);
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
