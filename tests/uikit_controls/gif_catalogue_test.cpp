// Every GIF of the picture catalogue decodes with our reader into the frames and size the
// catalogue gives, and its first frame matches what Qt's own GIF decoder makes of it.
#include <gtest/gtest.h>

#include <QImage>

#include "uikit/gif_animation.h"
#include "uikit/picture_catalogue.h"
#include "uikit/pictures.h"

namespace uikit {
namespace {

// The first frame on the logical screen as our reader shows it.
QImage FirstFrame(GifAnimation& gif) {
  QImage image(gif.file.screenWidth, gif.file.screenHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (gif.hasComposite) {
    ComposeFrame(gif, 1);
    for (int y = 0; y < image.height(); ++y) {
      std::copy_n(gif.composite.data() + static_cast<size_t>(y) * image.width(), image.width(),
                  reinterpret_cast<uint32_t*>(image.scanLine(y)));
    }
    return image;
  }
  std::vector<uint32_t> argb;
  FrameArgb(gif, 1, argb);
  const GifFrameInfo& f = gif.Frame(1);
  for (int y = 0; y < f.height; ++y) {
    std::copy_n(argb.data() + static_cast<size_t>(y) * f.width, f.width,
                reinterpret_cast<uint32_t*>(image.scanLine(f.top + y)) + f.left);
  }
  return image;
}

TEST(GifCatalogue, EveryGifDecodesAndItsFirstFrameMatchesQt) {
  int gifs = 0;
  int animated = 0;
  for (const PictureEntry& e : PictureCatalogue()) {
    if (e.format != PictureFormat::kGif) continue;
    const std::vector<uint8_t> bytes = GetGifResBytes(e.number, "GIF");
    ASSERT_FALSE(bytes.empty()) << e.number;
    GifAnimation gif;
    ASSERT_EQ(LoadGifFromBuffer(bytes, gif), e.frames) << e.number;
    DecodeRemainingFrames(gif);
    EXPECT_EQ(gif.file.screenWidth, e.width) << e.number;
    EXPECT_EQ(gif.file.screenHeight, e.height) << e.number;
    ++gifs;
    animated += e.frames > 1;

    const QImage ours = FirstFrame(gif).convertToFormat(QImage::Format_ARGB32);
    const QImage qt = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "GIF")
                          .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(qt.size(), ours.size()) << e.number;
    int differing = 0;
    for (int y = 0; y < qt.height(); ++y) {
      for (int x = 0; x < qt.width(); ++x) {
        const QRgb a = ours.pixel(x, y);
        const QRgb b = qt.pixel(x, y);
        // See-through pixels agree on being see-through; their colour means nothing.
        const bool same = qAlpha(a) == 0 ? qAlpha(b) == 0 : a == b;
        differing += !same;
      }
    }
    EXPECT_EQ(differing, 0) << "picture " << e.number;
  }
  EXPECT_GT(gifs, 500);
  EXPECT_GT(animated, 10);
}

}  // namespace
}  // namespace uikit
