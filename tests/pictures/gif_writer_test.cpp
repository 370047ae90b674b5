/*
 * Feeds generated images to EncodeGif and reads the bytes back through Qt's own GIF reader, so the
 * encoder is judged by a decoder it does not share. Up to 256 colours must come back exact, while
 * a picture with more only has to stay close.
 */
#include "tools/assets/gif_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <random>

namespace assets {
namespace {

std::vector<QImage> Decode(QByteArray bytes) {
  // QBuffer keeps a pointer to the array, so the by-value parameter has to live until the last
  // frame is read.
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "GIF");
  std::vector<QImage> frames;
  QImage frame;
  while (reader.read(&frame)) frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
  return frames;
}

// Noise over a fixed set of colours: long runs never form, so the code table fills and is
// started again many times, and the code size steps through 9 to 12 bits.
QImage Noise(int w, int h, int colours, unsigned seed) {
  std::mt19937 random(seed);
  QImage img(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Blue is c itself, so different values of c give different colours; this needs colours
      // between 1 and 256.
      int c = int(random() % colours);
      img.setPixel(x, y, qRgb(c * 37 % 256, c * 91 % 256, c));
    }
  }
  return img;
}

TEST(EncodeGif, FewColoursRoundTripExactly) {
  for (auto [w, h, colours] :
       {std::tuple{1, 1, 1}, {3, 2, 2}, {64, 64, 16}, {301, 207, 255}, {640, 400, 256}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h << " " << colours);
    QImage img = Noise(w, h, colours, unsigned(w * h));
    std::vector<QImage> back = Decode(EncodeGif({img}, 0));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], img);
  }
}

TEST(EncodeGif, FramesAndTransparencySurvive) {
  QImage a = Noise(40, 30, 20, 1), b = Noise(40, 30, 20, 2);
  for (int x = 0; x < 40; ++x) a.setPixel(x, 0, qRgba(0, 0, 0, 0));
  b.setPixel(5, 5, qRgba(9, 9, 9, 100));  // under half alpha: transparent
  QByteArray gif = EncodeGif({a, b}, 15);
  EXPECT_TRUE(gif.startsWith("GIF89a"));
  EXPECT_TRUE(gif.contains("NETSCAPE2.0"));
  std::vector<QImage> back = Decode(gif);
  ASSERT_EQ(back.size(), 2u);
  // Row 0 of the first frame was cleared; the pixel just below it must keep its colour.
  EXPECT_EQ(qAlpha(back[0].pixel(7, 0)), 0);
  EXPECT_EQ(back[0].pixel(7, 1), a.pixel(7, 1));
  EXPECT_EQ(qAlpha(back[1].pixel(5, 5)), 0);
  EXPECT_EQ(back[1].pixel(6, 5), b.pixel(6, 5));
}

TEST(EncodeGif, ManyColoursAreApproximated) {
  QImage img(256, 64, QImage::Format_ARGB32);
  for (int y = 0; y < 64; ++y) {
    // No two pixels share a colour: 256 x 64 makes 16384, far beyond a 256-entry palette.
    for (int x = 0; x < 256; ++x) img.setPixel(x, y, qRgb(x, y * 4, 255 - x));
  }
  std::vector<QImage> back = Decode(EncodeGif({img}, 0));
  ASSERT_EQ(back.size(), 1u);
  int worst = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      QRgb p = img.pixel(x, y), q = back[0].pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  }
  EXPECT_LE(worst, 24);
}

}  // namespace
}  // namespace assets
