// The scrolling text line: queueing, the tick sequence of one message, the held-back Add and
// drawing. The tick timer is driven by hand.
#include "uikit/move_word.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "platform/forms.h"

namespace uikit {
namespace {

struct LineOnForm {
  platform::Form form{platform::ScaleMode::Pixels};
  MoveWord line{form};
  LineOnForm() { line.Move(0, 0, 300, 25); }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) line.TickTimer().Tick();
  }
  // Ticks until the message being shown has been dropped; returns the ticks it took.
  int TicksUntilDropped() {
    const int read = line.ReadIndex();
    int ticks = 0;
    while (line.ReadIndex() == read && ticks < 10000) {
      Tick();
      ++ticks;
    }
    return ticks;
  }
};

bool AnyInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return true;
    }
  }
  return false;
}

TEST(MoveWord, BlankTextQueuesNothingAndStartsNoTimer) {
  LineOnForm t;
  t.line.Add("   ");
  t.line.Add("");
  EXPECT_EQ(t.line.WriteIndex(), 0);
  EXPECT_FALSE(t.line.TickTimer().Enabled());
  t.line.Add(" 比赛开始 ");
  EXPECT_EQ(t.line.WriteIndex(), 1);
  EXPECT_TRUE(t.line.TickTimer().Enabled());
  EXPECT_EQ(t.line.TickTimer().Interval(), 100);
  t.Tick();
  EXPECT_EQ(t.line.CurrentText(), "比赛开始") << "spaces at both ends are removed";
}

TEST(MoveWord, FontSizeIsKeptBetween8And24) {
  const int cases[][2] = {{30, 24}, {25, 24}, {24, 24}, {12, 12}, {9, 9}, {8, 8}, {5, 8}};
  for (const auto& c : cases) {
    LineOnForm t;
    t.line.SetFontSize(static_cast<int16_t>(c[0]));
    EXPECT_EQ(t.line.FontSize(), c[1]) << c[0];
  }
}

TEST(MoveWord, MessageScrollsUntilItHasWhollyLeftThenTheNextStarts) {
  LineOnForm t;
  t.line.Add("第一条公告");
  t.line.Add("第二条");
  t.Tick();
  const int total = t.line.TotalTicks();
  // At 6 pixels a tick the text and two spaces (measured in the line's font) must have passed
  // the control's width by the last drawn tick, and not a step earlier.
  platform::FontSpec fontSpec;
  fontSpec.size = 16;
  const double travel =
      QFontMetricsF(platform::ToQFont(fontSpec)).horizontalAdvance("第一条公告  ") + 300;
  EXPECT_GE(6.0 * total, travel - 6);
  EXPECT_LE(6.0 * (total - 1), travel + 0.5);
  // Drawn on ticks 1 to total + 1, dropped on the next, and the next message starts after.
  EXPECT_EQ(1 + t.TicksUntilDropped(), total + 2);
  EXPECT_EQ(t.line.CurrentText(), "第一条公告");
  t.Tick();
  EXPECT_EQ(t.line.CurrentText(), "第二条");
  EXPECT_EQ(t.line.TickCount(), 1);
}

TEST(MoveWord, AddRightAfterAMessageLeftWaitsForTheNextTick) {
  LineOnForm t;
  t.line.Add("短");
  t.Tick();
  t.TicksUntilDropped();
  t.line.Add("下一条");
  EXPECT_EQ(t.line.WriteIndex(), 1) << "held back until the next tick has run";
  t.Tick();
  EXPECT_EQ(t.line.WriteIndex(), 2);
  EXPECT_EQ(t.line.TickCount(), 0) << "that tick found the ring empty";
  t.Tick();
  EXPECT_EQ(t.line.CurrentText(), "下一条");
}

TEST(MoveWord, DrawsTheLettersOnlyAndNothingOnceTheRingIsEmpty) {
  LineOnForm t;
  t.line.Add("公告", 0x0000FF);  // red as &HBBGGRR
  t.Tick(21);
  const QImage& frame = t.line.Surface();
  ASSERT_TRUE(AnyInk(frame));
  EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0) << "the rest of the control is see-through";
  bool solidRed = false;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) solidRed |= frame.pixel(x, y) == 0xFFFF0000u;
  }
  EXPECT_TRUE(solidRed);
  t.TicksUntilDropped();
  t.Tick(5);
  EXPECT_FALSE(AnyInk(t.line.Surface()));
}

TEST(MoveWord, FullRingRefusesFurtherMessages) {
  LineOnForm t;
  for (int i = 0; i < 250; ++i) t.line.Add("公告 " + std::to_string(i));
  EXPECT_EQ(t.line.WriteIndex(), MoveWord::kRingSize - 1);
  EXPECT_EQ(t.line.ReadIndex(), 0);
  t.Tick();
  EXPECT_EQ(t.line.CurrentText(), "公告 0");
}

}  // namespace
}  // namespace uikit
