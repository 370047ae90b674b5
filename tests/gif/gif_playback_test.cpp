// Fitting the logical screen into the control, frame times, and loop counting.
#include "uikit/gif_playback.h"

#include <gtest/gtest.h>

#include <vector>

namespace uikit {
namespace {

TEST(GifPlayback, ComputeScaleForEveryStretchMode) {
  struct Case {
    // The control is aw x ah and the logical screen sw x sh; sx, sy, w and h are the expected
    // result. Fitting takes the smaller of the two ratios: 100/200 and 100/100 give 0.5, so 200 x
    // 100 becomes 100 x 50. A 2 x 3 screen in 3 x 100 scales by 1.5, and its height of 4.5 becomes
    // 4.
    int stretch, aw, ah, sw, sh;
    float sx, sy;
    int w, h;
  } cases[] = {
      {kStretchNone, 100, 100, 200, 100, 1, 1, 100, 100},  // clipped
      {kStretchNone, 300, 300, 200, 100, 1, 1, 200, 100},
      {kStretchFit, 100, 100, 200, 100, 0.5f, 0.5f, 100, 50},
      {kStretchFit, 400, 400, 200, 100, 2, 2, 400, 200},
      {kStretchFit, 3, 100, 2, 3, 1.5f, 1.5f, 3, 4},          // 4.5 rounds to even
      {kStretchFit, 5, 100, 2, 5, 2.5f, 2.5f, 5, 12},         // 12.5 rounds to even
      {kStretchFill, 100, 100, 200, 100, 0.5f, 1, 100, 100},  // squeezed
      {kStretchShrink, 400, 400, 200, 100, 1, 1, 200, 100},   // never enlarged
      {kStretchShrink, 100, 400, 200, 100, 0.5f, 0.5f, 100, 50},
      {kStretchShrink, 200, 400, 200, 100, 1, 1, 200, 100},
      {kStretchAutoSize, 100, 100, 200, 100, 1, 1, 200, 100},
  };
  for (const Case& c : cases) {
    const DisplayFit fit = ComputeScale(c.stretch, c.aw, c.ah, c.sw, c.sh);
    EXPECT_FLOAT_EQ(fit.drawScaleX, c.sx) << c.stretch << " " << c.aw << "x" << c.ah;
    EXPECT_FLOAT_EQ(fit.drawScaleY, c.sy) << c.stretch << " " << c.aw << "x" << c.ah;
    EXPECT_EQ(fit.width, c.w) << c.stretch << " " << c.aw << "x" << c.ah;
    EXPECT_EQ(fit.height, c.h) << c.stretch << " " << c.aw << "x" << c.ah;
  }
}

TEST(GifPlayback, FrameStaysItsDelayButAtLeastTheMinimum) {
  // Each row holds the delay, the minimum and the expected time, which is the larger of the first
  // two.
  const int cases[][3] = {
      {0, 50, 50}, {40, 50, 50}, {100, 50, 100}, {1000, 50, 1000}, {100, 200, 200}};
  for (const auto& c : cases) EXPECT_EQ(FrameTimeMs(c[0], c[1]), c[2]) << c[0];
}

// Plays from frame 1 and returns the frames shown. endedAt is the tick at which AdvanceFrame
// returned false, or -1 if the ticks ran out first. On ending, the state must be back at zero,
// ready for a new start.
std::vector<int> PlayFrames(int loops, int frames, int ticks, int& endedAt) {
  GifPlayState s;
  s.action = 1;
  s.currentFrame = 1;
  s.loops = loops;
  // Frame 1 is on show before the first tick, so the list is one longer than the number of
  // successful advances.
  std::vector<int> shown = {s.currentFrame};
  endedAt = -1;
  for (int t = 1; t <= ticks; ++t) {
    if (!AdvanceFrame(s, frames)) {
      endedAt = t;
      EXPECT_EQ(s.currentFrame, 0);
      EXPECT_EQ(s.action, 0);
      EXPECT_EQ(s.loopsDone, 0);
      break;
    }
    shown.push_back(s.currentFrame);
  }
  return shown;
}

TEST(GifPlayback, LoopLimitShowsEachFrameThatManyTimes) {
  int endedAt;
  EXPECT_EQ(PlayFrames(1, 3, 20, endedAt), (std::vector<int>{1, 2, 3}));
  // The end comes at tick loops x frames, because the last frame also gets its full turn: 1 x 3
  // here, 2 x 2 below.
  EXPECT_EQ(endedAt, 3);
  EXPECT_EQ(PlayFrames(2, 2, 20, endedAt), (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(endedAt, 4);
  EXPECT_EQ(PlayFrames(1, 1, 20, endedAt), (std::vector<int>{1}));
  EXPECT_EQ(endedAt, 1);
  // Nine ticks after the starting frame give ten entries.
  EXPECT_EQ(PlayFrames(0, 3, 9, endedAt), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(endedAt, -1) << "loops 0 never ends";
}

}  // namespace
}  // namespace uikit
