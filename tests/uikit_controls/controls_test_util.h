#pragma once
// Small helpers shared by the control tests: GIF files of plain coloured frames and rendering a
// control over a known background.
#include <QBuffer>
#include <QImage>
#include <QWidget>
#include <vector>

#include "platform/forms_control.h"
#include "tests/gif/gif_writer.h"

namespace controls_test {

// Colour indices of the test GIFs: 0 black, 1 red, 2 green, 3 blue.
inline const std::vector<uint32_t> kRgb = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
inline constexpr QRgb kBehind = 0xFFFF00FF;  // what lies behind a control in a rendering

// Frames of width x height, frame k (from 0) filled with colour index k % 3 + 1, with the given
// delays.
inline gif_test::Bytes ColourFrames(const std::vector<int>& delays, int width = 2, int height = 1,
                                    int loops = -1) {
  gif_test::Gif g;
  g.screenWidth = width;
  g.screenHeight = height;
  g.globalTable = kRgb;
  g.loops = loops;
  for (size_t k = 0; k < delays.size(); ++k) {
    gif_test::Frame f = gif_test::MakeFrame(
        width, height, gif_test::Bytes(width * height, static_cast<uint8_t>(k % 3 + 1)));
    f.control = true;
    f.delay = delays[k];
    g.frames.push_back(f);
  }
  return gif_test::Encode(g);
}

// The colour of frame k (from 0) of ColourFrames.
inline QRgb ColourOfFrame(int k) {
  const uint32_t c = kRgb[k % 3 + 1];
  return 0xFF000000u | c;
}

// The control drawn over a magenta background, at its own pixel size.
inline QImage Render(platform::Control& control) {
  QImage image(control.Widget()->size(), QImage::Format_ARGB32);
  image.fill(kBehind);
  control.Widget()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

inline gif_test::Bytes Encoded(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return gif_test::Bytes(data.begin(), data.end());
}

}  // namespace controls_test
