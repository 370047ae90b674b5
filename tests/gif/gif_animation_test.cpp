// Loading a whole animation: deferred decoding, the choice of composite, and composition
// with transparency and disposal.
#include "uikit/gif_animation.h"

#include <gtest/gtest.h>

#include "tests/gif/gif_writer.h"

namespace uikit {
namespace {

using gif_test::Encode;
using gif_test::Frame;
using gif_test::Gif;
using gif_test::MakeFrame;

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kClear = 0;  // see-through

// A negative transIndex means no transparency, since 0 is a valid transparent index. The control
// block is switched on for each frame so that disposal and the transparency flag reach the file.
Frame At(int left, int top, int width, int height, gif_test::Bytes indices, int disposal = 0,
         int transIndex = -1) {
  Frame f = MakeFrame(width, height, std::move(indices));
  f.left = left;
  f.top = top;
  f.control = true;
  f.disposalBits = disposal;
  f.transparent = transIndex >= 0;
  f.transIndex = transIndex < 0 ? 0 : transIndex;
  return f;
}

// Indices 0 to 3 stand for black, red, green and blue throughout these tests.
Gif Rgb(int width, int height, std::vector<Frame> frames) {
  Gif g;
  g.screenWidth = width;
  g.screenHeight = height;
  g.globalTable = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  g.frames = std::move(frames);
  return g;
}

TEST(GifAnimation, DecodesFrameOneNowAndTheRestOnRequest) {
  GifAnimation gif;
  ASSERT_EQ(LoadGifFromBuffer(Encode(Rgb(1, 1, {At(0, 0, 1, 1, {1}), At(0, 0, 1, 1, {2})})), gif),
            2);
  EXPECT_TRUE(gif.DecodingPending());
  // Frames lie side by side in the strip, so byte 0 is frame 1 and byte 1 is frame 2, still 0
  // because it has not been decoded.
  EXPECT_EQ(gif.strip.pixels, (std::vector<uint8_t>{1, 0}));
  EXPECT_FALSE(gif.bytes.empty());
  DecodeRemainingFrames(gif);
  EXPECT_FALSE(gif.DecodingPending());
  EXPECT_EQ(gif.strip.pixels, (std::vector<uint8_t>{1, 2}));
  EXPECT_TRUE(gif.bytes.empty()) << "the file is released once decoded";

  // Loading into the same object replaces the two-frame animation. A single frame leaves nothing
  // to defer, so the file bytes are dropped at once.
  ASSERT_EQ(LoadGifFromBuffer(Encode(Rgb(1, 1, {At(0, 0, 1, 1, {3})})), gif), 1);
  EXPECT_FALSE(gif.DecodingPending());
  EXPECT_TRUE(gif.bytes.empty());
}

// A composite is needed once there are several frames and at least one does not restore to
// background. The mask is narrower: it comes with a composite when see-through areas can show, as
// with a transparent frame over a first one that leaves part of the 2 x 1 screen uncovered.
TEST(GifAnimation, CompositeOnlyWhereFramesBuildOnEachOther) {
  struct Case {
    const char* name;
    Gif gif;
    bool composite, mask;
  } cases[] = {
      {"single frame", Rgb(2, 1, {At(0, 0, 2, 1, {1, 1}, 1)}), false, false},
      {"all restore to background", Rgb(2, 1, {At(0, 0, 2, 1, {1, 1}, 2), At(0, 0, 1, 1, {2}, 2)}),
       false, false},
      {"one kept among restores", Rgb(2, 1, {At(0, 0, 2, 1, {1, 1}, 2), At(0, 0, 1, 1, {2}, 0)}),
       true, true},
      {"opaque frames", Rgb(2, 1, {At(0, 0, 2, 1, {1, 1}), At(0, 0, 1, 1, {2})}), true, false},
      {"restore to previous", Rgb(2, 1, {At(0, 0, 2, 1, {1, 1}), At(0, 0, 1, 1, {2}, 3)}), true,
       true},
      {"first frame transparent", Rgb(2, 1, {At(0, 0, 2, 1, {1, 1}, 0, 0), At(0, 0, 1, 1, {2})}),
       true, true},
      {"later frame transparent over a full first",
       Rgb(2, 1, {At(0, 0, 2, 1, {1, 1}), At(0, 0, 1, 1, {2}, 0, 0)}), true, false},
      {"later frame transparent over a small first",
       Rgb(2, 1, {At(0, 0, 1, 1, {1}), At(1, 0, 1, 1, {2}, 0, 0)}), true, true},
  };
  for (const Case& c : cases) {
    GifAnimation gif;
    ASSERT_GE(LoadGifFromBuffer(Encode(c.gif), gif), 1) << c.name;
    EXPECT_EQ(gif.hasComposite, c.composite) << c.name;
    EXPECT_EQ(gif.hasBackgroundMask, c.mask) << c.name;
  }
}

// Shows frames 1..n in order, then frame 1 again, and returns what each showed.
std::vector<std::vector<uint32_t>> Play(const Gif& g) {
  GifAnimation gif;
  EXPECT_EQ(LoadGifFromBuffer(Encode(g), gif), static_cast<int>(g.frames.size()));
  DecodeRemainingFrames(gif);
  std::vector<std::vector<uint32_t>> shown;
  for (int i = 0; i <= gif.FrameCount(); ++i) {
    // With 4 frames, i runs from 0 to 4 and k takes 1, 2, 3, 4, 1.
    const int k = i % gif.FrameCount() + 1;
    ComposeFrame(gif, k);
    // The copy must be taken between the two calls: disposal already changes the composite for the
    // next frame, so a later copy would show cleared or restored areas.
    shown.push_back(gif.composite);
    DisposeFrame(gif, k);
  }
  return shown;
}

TEST(GifAnimation, DisposalAndTransparencyInTheComposite) {
  // Frame 4 has index 0 see-through, so its row {0, 2, 0} paints only the middle pixel. The red at
  // both ends comes from frame 1: the left was never painted over, and the right returned when
  // frame 3 was disposed of.
  const Gif g = Rgb(3, 1,
                    {At(0, 0, 3, 1, {1, 1, 1}, 1), At(1, 0, 1, 1, {2}, 2), At(2, 0, 1, 1, {3}, 3),
                     At(0, 0, 3, 1, {0, 2, 0}, 0, 0)});
  using V = std::vector<uint32_t>;
  const std::vector<V> expected = {
      {kRed, kRed, kRed},    {kRed, kGreen, kRed},
      {kRed, kClear, kBlue},  // frame 2's area was cleared to the background
      {kRed, kGreen, kRed},   // frame 3's area restored; only index 2 of frame 4 drawn
      {kRed, kRed, kRed},     // frame 1 starts the composite afresh
  };
  EXPECT_EQ(Play(g), expected);
}

// Frame 1 covers only the left pixel. The right one shows opaque black, not kClear, and turns
// black again when frame 1 comes round, so frame 2's green does not leak into the next loop.
TEST(GifAnimation, WithoutMaskUndrawnPartsAreBlack) {
  const Gif g = Rgb(2, 1, {At(0, 0, 1, 1, {1}), At(1, 0, 1, 1, {2})});
  using V = std::vector<uint32_t>;
  EXPECT_EQ(Play(g), (std::vector<V>{{kRed, kBlack}, {kRed, kGreen}, {kRed, kBlack}}));
}

// Index 2 is green in the table, but as the transparent index it gives 0, colour and alpha both.
TEST(GifAnimation, TransparentFrameAloneLeavesItsPixelsClear) {
  GifAnimation gif;
  ASSERT_EQ(LoadGifFromBuffer(Encode(Rgb(3, 1, {At(0, 0, 3, 1, {1, 2, 3}, 0, 2)})), gif), 1);
  std::vector<uint32_t> argb;
  FrameArgb(gif, 1, argb);
  EXPECT_EQ(argb, (std::vector<uint32_t>{kRed, kClear, kBlue}));
}

TEST(GifAnimation, OpaqueFrameAfterTransparentOneShowsEveryIndex) {
  GifAnimation gif;
  ASSERT_EQ(LoadGifFromBuffer(
                Encode(Rgb(2, 1, {At(0, 0, 2, 1, {2, 1}, 0, 2), At(0, 0, 2, 1, {2, 2})})), gif),
            2);
  DecodeRemainingFrames(gif);
  std::vector<uint32_t> argb;
  // Frame 1 makes index 2 see-through, and frame 2 uses the same table with no transparent index.
  // Asking for frame 1 first, into the same vector, shows that its cleared entry does not stay
  // behind: frame 2 must come out green, not clear.
  FrameArgb(gif, 1, argb);
  FrameArgb(gif, 2, argb);
  EXPECT_EQ(argb, (std::vector<uint32_t>{kGreen, kGreen}));
}

}  // namespace
}  // namespace uikit
