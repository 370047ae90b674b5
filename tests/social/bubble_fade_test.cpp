// The bubble's fade with the chat handler's values (210, 8, 4, 2000), stepped by the clock.
#include "social/bubble_fade.h"

#include <gtest/gtest.h>

#include <vector>

namespace social {
namespace {

struct Trace {
  std::vector<std::optional<int>> opacity;  // by step, from step 1
  int endedAt = 0;
};

// Runs the fade to its end, one millisecond at a time from start.
Trace RunFade(BubbleFade& fade, uint32_t start) {
  Trace t;
  for (uint32_t now = start; fade.Running(); ++now) {
    for (uint32_t n = fade.StepsDue(now); n > 0; --n) {
      const BubbleFade::Step step = fade.Next();
      t.opacity.push_back(step.opacity);
      if (step.ended) t.endedAt = static_cast<int>(t.opacity.size());
    }
  }
  return t;
}

TEST(BubbleFade, InHoldOutOverAbout5Seconds) {
  BubbleFade fade;
  fade.Start(210, 8, 4, 2000, 1000);
  const Trace t = RunFade(fade, 1000);
  ASSERT_EQ(t.endedAt, 329);
  for (int step = 1; step <= 26; ++step) EXPECT_EQ(t.opacity[step - 1], 8 * step) << step;
  for (int step = 27; step <= 276; ++step) EXPECT_EQ(t.opacity[step - 1], std::nullopt) << step;
  for (int step = 277; step <= 328; ++step) {
    EXPECT_EQ(t.opacity[step - 1], 210 - 4 * (step - 276)) << step;
  }
  EXPECT_EQ(t.opacity[328], -2);  // asked for and refused: 2 stays the last opacity set
}

TEST(BubbleFade, StepsFollowTheClock) {
  BubbleFade fade;
  fade.Start(210, 8, 4, 2000, 0xFFFFFF00u);  // across the counter's wrap
  EXPECT_EQ(fade.StepsDue(0xFFFFFF00u), 0u);
  EXPECT_EQ(fade.StepsDue(0xFFFFFF00u + 15), 0u);
  EXPECT_EQ(fade.StepsDue(0xFFFFFF00u + 16), 1u);
  // A timer that comes late catches up at once: one second is 64 steps.
  EXPECT_EQ(fade.StepsDue(0xFFFFFF00u + 1000), 64u);
  for (int i = 0; i < 64; ++i) fade.Next();
  EXPECT_EQ(fade.StepsDue(0xFFFFFF00u + 1000), 0u);
  // The whole fade lasts 329 steps: 5140.6 ms.
  EXPECT_EQ(fade.StepsDue(0xFFFFFF00u + 5140), 328u - 64u);
  EXPECT_EQ(fade.StepsDue(0xFFFFFF00u + 5141), 329u - 64u);
}

TEST(BubbleFade, AStartDuringTheFadeBeginsAgain) {
  BubbleFade fade;
  fade.Start(210, 8, 4, 2000, 0);
  for (int i = 0; i < 300; ++i) fade.Next();  // fading out
  fade.Start(210, 8, 4, 2000, 9000);
  EXPECT_EQ(fade.StepsDue(9000), 0u);
  EXPECT_EQ(fade.Next().opacity, 8);
  EXPECT_EQ(RunFade(fade, 9000).endedAt, 328);  // 328 more after the first
}

}  // namespace
}  // namespace social
