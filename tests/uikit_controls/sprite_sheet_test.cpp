// The sprite-sheet animator: cells, refusals, the timer and drawing. The timer is driven by hand.
#include "uikit/sprite_sheet.h"

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "uikit/pictures.h"
#include "tests/uikit_controls/controls_test_util.h"

namespace uikit {
namespace {

using controls_test::kBehind;
using controls_test::Render;

// A sheet of 4 x 2 cells of 10 x 10, cell n filled with grey 10 * (n + 1), and two spare
// white columns at the right that no cell reaches.
QImage Sheet() {
  QImage sheet(42, 20, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  for (int n = 0; n < 8; ++n) {
    const int v = 10 * (n + 1);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) sheet.setPixel(n % 4 * 10 + x, n / 4 * 10 + y, qRgb(v, v, v));
    }
  }
  return sheet;
}

QRgb CellColour(int n) { return qRgb(10 * (n + 1), 10 * (n + 1), 10 * (n + 1)); }

struct SheetOnForm {
  platform::Form form{platform::ScaleMode::Pixels};
  Apng apng{form};
  SheetOnForm() {
    apng.Move(0, 0, 20, 20);
    apng.LoadAnimationBytes(controls_test::Encoded(Sheet(), "PNG"), 0, 0, 4, 2);
  }
  QRgb Shown() { return Render(apng).pixel(5, 5); }
};

TEST(Apng, CellsRunRowByRowAndWrap) {
  SheetOnForm t;
  EXPECT_EQ(t.apng.CellSize(), QSize(10, 10)) << "the spare columns are dropped";
  t.apng.Start(-1, 100);
  EXPECT_EQ(t.apng.CellTimer().Interval(), 100);
  std::vector<int> shown;
  for (int i = 0; i < 10; ++i) {
    for (int n = 0; n < 8; ++n) {
      if (t.Shown() == CellColour(n)) shown.push_back(n);
    }
    t.apng.CellTimer().Tick();
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
}

TEST(Apng, PauseShowsACellReducedByTheCellCount) {
  SheetOnForm t;
  t.apng.Start(-1, 100);
  t.apng.Pause(12);
  EXPECT_FALSE(t.apng.CellTimer().Running());
  EXPECT_EQ(t.apng.CurrentCell(), 12);
  EXPECT_EQ(t.Shown(), CellColour(4));
  EXPECT_EQ(t.apng.CurrentCell(), 4) << "stored back when drawn";
  t.apng.Pause();
  EXPECT_EQ(t.apng.CurrentCell(), 4);
}

TEST(Apng, StartKeepsOrSetsTheInterval) {
  SheetOnForm t;
  t.apng.Start();
  EXPECT_EQ(t.apng.CellTimer().Interval(), 40);
  EXPECT_TRUE(t.apng.CellTimer().Running());
  t.apng.Start(-1, 0);
  EXPECT_EQ(t.apng.CellTimer().Interval(), 40);
  t.apng.Start(3, 200);
  EXPECT_EQ(t.apng.CellTimer().Interval(), 200);
  EXPECT_EQ(t.Shown(), CellColour(3));
}

TEST(Apng, RefusedLoadsKeepTheSheet) {
  SheetOnForm t;
  t.apng.Pause(5);
  struct Case {
    const char* name;
    int countX, countY;
    gif_test::Bytes bytes;
  } cases[] = {
      {"no columns", 0, 2, controls_test::Encoded(Sheet(), "PNG")},
      {"no rows", 4, -1, controls_test::Encoded(Sheet(), "PNG")},
      {"not a picture", 1, 1, {1, 2, 3, 4}},
      {"no bytes", 1, 1, {}},
  };
  for (const Case& c : cases) {
    t.apng.LoadAnimationBytes(c.bytes, 0, 0, c.countX, c.countY);
    EXPECT_EQ(t.apng.CountX(), 4) << c.name;
    EXPECT_EQ(t.Shown(), CellColour(5)) << c.name;
  }
  t.apng.LoadAnimation(100, 0, 0, 1, 1);  // a number with no picture
  EXPECT_EQ(t.apng.CountX(), 4);
}

TEST(Apng, ReloadingKeepsTheCellAndDrawsAtTheOffset) {
  SheetOnForm t;
  t.apng.Pause(5);
  t.apng.LoadAnimationBytes(controls_test::Encoded(Sheet(), "PNG"), 3, 2, 1, 2);
  const QImage shown = Render(t.apng);
  EXPECT_EQ(t.apng.CurrentCell(), 1);
  EXPECT_EQ(shown.pixel(3, 2), CellColour(4)) << "cell 1 of a 1 x 2 cut is the lower half";
  EXPECT_EQ(shown.pixel(2, 2), kBehind);
  EXPECT_EQ(shown.pixel(3, 1), kBehind);
}

// A numbered sheet is cut at its catalogue size and decoded only when drawn: it draws as the
// same bytes decoded at once do.
TEST(Apng, LoadsANumberedSheet) {
  SheetOnForm t;
  t.apng.LoadAnimation(1028, 0, 0, 1, 10);  // the jade digits, 22 x 290
  EXPECT_EQ(t.apng.CountY(), 10);
  EXPECT_EQ(t.apng.CellSize(), QSize(22, 29));
  t.apng.Pause(7);
  const QImage numbered = Render(t.apng);
  int drawn = 0;
  for (int y = 0; y < numbered.height(); ++y) {
    for (int x = 0; x < numbered.width(); ++x) drawn += numbered.pixel(x, y) != kBehind;
  }
  EXPECT_GT(drawn, 20);
  t.apng.LoadAnimationBytes(GetGifResBytes(1028, "GIF"), 0, 0, 1, 10);
  EXPECT_EQ(Render(t.apng), numbered);
}

}  // namespace
}  // namespace uikit
