// The animated-GIF control: size rules, frame timing, loops, hide and show, deferred decoding,
// bad bytes, drawing and events. The frame timer is driven by hand.
#include "uikit/ani_gif.h"

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "tests/platform/forms_test_util.h"
#include "tests/uikit_controls/controls_test_util.h"

namespace uikit {
namespace {

using controls_test::ColourFrames;
using controls_test::ColourOfFrame;
using controls_test::kBehind;
using controls_test::Render;

struct Fixture {
  platform::Form form{platform::ScaleMode::Pixels};
  UcAniGif gif{form};
  int loopsEnded = 0;
  std::vector<int> reports;

  Fixture() {
    gif.Move(0, 0, 100, 100);
    gif.LoopsEnded = [this] { ++loopsEnded; };
    gif.reportOver = [this](int32_t frame) { reports.push_back(frame); };
  }
  bool Load(const gif_test::Bytes& bytes) { return gif.LoadAnimatedGIF_Array(bytes); }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) gif.FrameTimer().Tick();
  }
  QSize Size() const {
    return QSize(static_cast<int>(gif.Width()), static_cast<int>(gif.Height()));
  }
};

TEST(UcAniGif, SizeRulesForEveryStretchMode) {
  struct Case {
    int stretch;
    QSize control, loaded, resized;  // after loading a 200 x 100 GIF; after a resize to 300 x 300
  } cases[] = {
      {kStretchNone, {100, 100}, {100, 100}, {200, 100}},
      {kStretchFit, {100, 100}, {100, 50}, {300, 150}},
      {kStretchFill, {100, 100}, {100, 100}, {300, 300}},
      {kStretchShrink, {100, 100}, {100, 50}, {200, 100}},
      {kStretchShrink, {400, 400}, {200, 100}, {200, 100}},
      {kStretchAutoSize, {100, 100}, {200, 100}, {200, 100}},
  };
  for (const Case& c : cases) {
    Fixture t;
    t.gif.SetStretch(c.stretch);
    t.gif.Move(0, 0, c.control.width(), c.control.height());
    ASSERT_TRUE(t.Load(ColourFrames({0, 0}, 200, 100)));
    EXPECT_EQ(t.Size(), c.loaded) << "stretch " << c.stretch;
    t.gif.Move(0, 0, 300, 300);
    EXPECT_EQ(t.Size(), c.resized) << "stretch " << c.stretch;
  }
  Fixture t;
  t.gif.SetStretch(kStretchFill);
  ASSERT_TRUE(t.Load(ColourFrames({0}, 200, 100)));
  EXPECT_FLOAT_EQ(t.gif.DrawScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(t.gif.DrawScaleY(), 1.0f);
}

TEST(UcAniGif, ChangingStretchOfASingleFrameKeepsThePictureAndResizes) {
  Fixture t;
  ASSERT_TRUE(t.Load(ColourFrames({0}, 20, 10)));
  EXPECT_EQ(t.Size(), QSize(100, 50));
  t.gif.SetStretch(kStretchAutoSize);
  EXPECT_EQ(t.Size(), QSize(20, 10));
  EXPECT_EQ(t.gif.CurrentFrame(), 1);
  EXPECT_EQ(t.gif.Action(), 0) << "a single frame arms no timer";
  EXPECT_FALSE(t.gif.FrameTimer().Running());
  EXPECT_EQ(Render(t.gif).pixel(5, 5), ColourOfFrame(0));
}

TEST(UcAniGif, FrameStaysItsDelayButAtLeastMinFrameDelay) {
  Fixture t;
  t.gif.SetDelayAnimation(0);
  ASSERT_TRUE(t.Load(ColourFrames({0, 4, 10, 100})));
  std::vector<int> intervals;
  for (int i = 0; i < 5; ++i) {
    intervals.push_back(t.gif.FrameTimer().Interval());
    t.Tick();
  }
  EXPECT_EQ(intervals, (std::vector<int>{50, 50, 100, 1000, 50}));
  t.gif.SetMinFrameDelay(200);
  t.Tick(2);
  EXPECT_EQ(t.gif.CurrentFrame(), 4);
  EXPECT_EQ(t.gif.FrameTimer().Interval(), 1000);
  t.Tick();
  EXPECT_EQ(t.gif.FrameTimer().Interval(), 200);
}

TEST(UcAniGif, LaterFramesAreDecodedOneTickAfterLoading) {
  Fixture t;
  ASSERT_TRUE(t.Load(ColourFrames({10, 20, 30})));
  EXPECT_EQ(t.gif.Action(), 1);
  EXPECT_EQ(t.gif.FrameTimer().Interval(), 20);
  EXPECT_EQ(t.gif.Animation().decodedFrames, 1);
  t.Tick();
  EXPECT_EQ(t.gif.Animation().decodedFrames, 3);
  EXPECT_EQ(t.gif.CurrentFrame(), 1);
  EXPECT_EQ(t.gif.FrameTimer().Interval(), 100);
  EXPECT_TRUE(t.gif.FrameTimer().Running());
}

TEST(UcAniGif, PausingBeforeTheDeferredDecodingStillDecodesEveryFrame) {
  Fixture t;
  ASSERT_TRUE(t.Load(ColourFrames({10, 10, 10})));
  t.gif.SetVisible(false);
  EXPECT_EQ(t.gif.Action(), 2);
  EXPECT_FALSE(t.gif.FrameTimer().Running());
  t.gif.SetVisible(true);
  EXPECT_EQ(t.gif.Action(), 1);
  EXPECT_EQ(t.gif.Animation().decodedFrames, 3);
  EXPECT_EQ(t.gif.FrameTimer().Interval(), 100) << "the frame timer, not the decoding one";
  t.Tick();
  EXPECT_EQ(Render(t.gif).pixel(1, 1), ColourOfFrame(1));
  t.Tick();
  EXPECT_EQ(Render(t.gif).pixel(1, 1), ColourOfFrame(2));
}

TEST(UcAniGif, LoopLimitBlanksTheControlAndRaisesLoopsEndedOnce) {
  Fixture t;
  ASSERT_TRUE(t.Load(ColourFrames({10, 10, 10})));
  t.gif.SetLoops(1);
  t.Tick();  // the deferred decoding
  std::vector<int> shown = {t.gif.CurrentFrame()};
  for (int i = 0; i < 3; ++i) {
    t.Tick();
    shown.push_back(t.gif.CurrentFrame());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(t.loopsEnded, 1);
  EXPECT_EQ(t.gif.Action(), 0);
  EXPECT_FALSE(t.gif.FrameTimer().Running());
  EXPECT_EQ(Render(t.gif).pixel(1, 1), kBehind);
  t.gif.SetVisible(false);
  t.gif.SetVisible(true);
  EXPECT_EQ(t.gif.Action(), 0) << "showing an ended animation starts nothing";
  EXPECT_FALSE(t.gif.FrameTimer().Running());
}

TEST(UcAniGif, LoopsZeroPlaysForever) {
  Fixture t;
  t.gif.SetDelayAnimation(0);
  ASSERT_TRUE(t.Load(ColourFrames({10, 10})));
  t.Tick(50);
  EXPECT_EQ(t.loopsEnded, 0);
  EXPECT_EQ(t.gif.CurrentFrame(), 1);
  EXPECT_TRUE(t.gif.FrameTimer().Running());
}

TEST(UcAniGif, LoopsComeFromTheGifAndAreStoredAsAbsoluteValues) {
  Fixture t;
  t.gif.SetLoops(7);
  ASSERT_TRUE(t.Load(ColourFrames({10, 10}, 2, 1, 2)));
  EXPECT_EQ(t.gif.Loops(), 2) << "loading replaces the limit set before";
  t.gif.SetLoops(-3);
  EXPECT_EQ(t.gif.Loops(), 3);
  ASSERT_TRUE(t.Load(ColourFrames({10, 10})));
  EXPECT_EQ(t.gif.Loops(), 0);
}

TEST(UcAniGif, HideAndShowResumeFromTheSameFrame) {
  Fixture t;
  t.gif.SetDelayAnimation(0);
  ASSERT_TRUE(t.Load(ColourFrames({10, 20, 30})));
  t.Tick();
  t.gif.SetVisible(false);
  EXPECT_EQ(t.gif.Action(), 2);
  EXPECT_FALSE(t.gif.FrameTimer().Running());
  EXPECT_EQ(t.gif.CurrentFrame(), 2);
  t.gif.SetVisible(true);
  EXPECT_EQ(t.gif.Action(), 1);
  EXPECT_EQ(t.gif.CurrentFrame(), 2);
  EXPECT_EQ(t.gif.FrameTimer().Interval(), 200);
}

TEST(UcAniGif, HiddenControlPlaysOnAndShowsItsCurrentFrame) {
  Fixture t;
  t.gif.SetVisible(false);
  t.gif.SetDelayAnimation(0);
  ASSERT_TRUE(t.Load(ColourFrames({10, 10, 10})));
  t.Tick(4);
  EXPECT_EQ(t.gif.CurrentFrame(), 2);
  EXPECT_TRUE(t.gif.FrameTimer().Running());
  t.gif.SetVisible(true);
  EXPECT_EQ(Render(t.gif).pixel(1, 1), ColourOfFrame(1));
  t.Tick();
  EXPECT_EQ(Render(t.gif).pixel(1, 1), ColourOfFrame(2));
}

// Hidden, an animation without end gives its clock nothing to wake for; one with a loop limit,
// or a shown one, steps on.
TEST(UcAniGif, AHiddenAnimationWithoutEndLetsTheClockSleep) {
  Fixture t;
  platform::Clock& clock = t.form.OwnTimerClock();
  t.gif.SetVisible(false);
  t.gif.SetDelayAnimation(0);
  ASSERT_TRUE(t.Load(ColourFrames({10, 10, 10})));
  EXPECT_TRUE(t.gif.FrameTimer().Running());
  EXPECT_FALSE(clock.MsUntilNextDue());
  t.gif.SetLoops(2);
  EXPECT_TRUE(clock.MsUntilNextDue());
  t.gif.SetLoops(0);
  EXPECT_FALSE(clock.MsUntilNextDue());
  t.gif.SetVisible(true);
  EXPECT_TRUE(clock.MsUntilNextDue());
}

TEST(UcAniGif, BytesThatAreNotAGifLeaveTheControlEmpty) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  gif_test::Bytes truncated = ColourFrames({10, 10});
  truncated.resize(20);
  const std::vector<gif_test::Bytes> bad = {controls_test::Encoded(picture, "PNG"),
                                            controls_test::Encoded(picture, "JPG"), truncated};
  for (const gif_test::Bytes& bytes : bad) {
    ASSERT_FALSE(bytes.empty());
    Fixture t;
    ASSERT_TRUE(t.Load(ColourFrames({10, 10})));
    EXPECT_FALSE(t.Load(bytes));
    EXPECT_EQ(t.gif.FrameCount(), 0);
    EXPECT_EQ(t.gif.CurrentFrame(), 0);
    EXPECT_EQ(t.gif.Action(), 0);
    EXPECT_FALSE(t.gif.FrameTimer().Running());
    EXPECT_EQ(Render(t.gif).pixel(1, 1), kBehind);
  }
}

TEST(UcAniGif, EmptyBufferChangesNothing) {
  Fixture t;
  EXPECT_FALSE(t.Load({}));
  EXPECT_EQ(t.gif.FrameCount(), 0);
  ASSERT_TRUE(t.Load(ColourFrames({10, 10})));
  EXPECT_FALSE(t.Load({}));
  EXPECT_EQ(t.gif.FrameCount(), 2);
  EXPECT_EQ(t.gif.Action(), 1);
}

TEST(UcAniGif, NewGifReplacesAPlayingOne) {
  Fixture t;
  t.gif.SetDelayAnimation(0);
  ASSERT_TRUE(t.Load(ColourFrames({10, 10, 10})));
  t.Tick();
  ASSERT_TRUE(t.Load(ColourFrames({70, 10})));
  EXPECT_EQ(t.gif.FrameCount(), 2);
  EXPECT_EQ(t.gif.CurrentFrame(), 1);
  EXPECT_EQ(t.gif.FrameTimer().Interval(), 700);
}

TEST(UcAniGif, AssigningNothingEmptiesTheControl) {
  Fixture t;
  ASSERT_TRUE(t.Load(ColourFrames({10, 10}, 2, 1, 4)));
  t.gif.ClearAnimatedGIF();
  EXPECT_EQ(t.gif.FrameCount(), 0);
  EXPECT_EQ(t.gif.Loops(), 0);
  EXPECT_EQ(t.gif.Action(), 0);
  EXPECT_FALSE(t.gif.FrameTimer().Running());
  EXPECT_EQ(Render(t.gif).pixel(1, 1), kBehind);
}

TEST(UcAniGif, ReportOverAfterPaintingTheLastFrame) {
  Fixture t;
  Render(t.gif);
  EXPECT_EQ(t.reports, (std::vector<int>{0})) << "an empty control reports 0";
  t.reports.clear();
  t.gif.SetDelayAnimation(0);
  ASSERT_TRUE(t.Load(ColourFrames({10, 10})));
  Render(t.gif);
  EXPECT_TRUE(t.reports.empty());
  t.Tick();
  Render(t.gif);
  EXPECT_EQ(t.reports, (std::vector<int>{2}));
  // Emptying parses nothing, so the blank control is not at the last frame; a failed parse is.
  t.gif.ClearAnimatedGIF();
  Render(t.gif);
  EXPECT_EQ(t.reports, (std::vector<int>{2}));
  EXPECT_FALSE(t.Load({'G', 'I', 'F', '8', '9', 'a'}));
  Render(t.gif);
  EXPECT_EQ(t.reports, (std::vector<int>{2, 0}));
}

TEST(UcAniGif, DrawsStretchedAndLetsTransparentPixelsShowThrough) {
  gif_test::Gif g;
  g.screenWidth = 2;
  g.screenHeight = 1;
  g.globalTable = controls_test::kRgb;
  gif_test::Frame f = gif_test::MakeFrame(2, 1, {1, 3});
  f.control = true;
  f.transparent = true;
  f.transIndex = 3;
  g.frames = {f};
  Fixture t;
  t.gif.SetStretch(kStretchFill);
  ASSERT_TRUE(t.Load(gif_test::Encode(g)));
  const QImage shown = Render(t.gif);
  EXPECT_EQ(shown.pixel(10, 50), 0xFFFF0000u);
  EXPECT_EQ(shown.pixel(90, 50), kBehind);
}

TEST(UcAniGif, FramesBuildOnEachOtherInTheComposite) {
  gif_test::Gif g;
  g.screenWidth = 2;
  g.screenHeight = 1;
  g.globalTable = controls_test::kRgb;
  g.frames = {gif_test::MakeFrame(2, 1, {1, 1}), gif_test::MakeFrame(1, 1, {2})};
  g.frames[1].left = 1;
  Fixture t;
  t.gif.SetDelayAnimation(0);
  t.gif.SetStretch(kStretchAutoSize);
  ASSERT_TRUE(t.Load(gif_test::Encode(g)));
  t.Tick();
  const QImage shown = Render(t.gif);
  EXPECT_EQ(shown.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(shown.pixel(1, 0), 0xFF00FF00u);
}

TEST(UcAniGif, MouseEventsInTheContainersUnits) {
  platform::Form form;  // twips
  UcAniGif gif(form);
  gif.Move(150, 300, 100 * 15, 100 * 15);
  forms_test::ShowForm(form);
  int clicks = 0;
  double moveX = -1;
  gif.Click = [&] { ++clicks; };
  gif.MouseMove = [&](int, int, double x, double) { moveX = x; };
  forms_test::MoveTo(form, forms_test::At(gif, 4, 4));
  EXPECT_DOUBLE_EQ(moveX, 4 * 15);
  // Empty, or over a see-through pixel, the whole control still takes the click.
  forms_test::Press(form, forms_test::At(gif, 50, 50));
  forms_test::Release(form, forms_test::At(gif, 50, 50));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uikit
