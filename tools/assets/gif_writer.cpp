/*
 * Turns a list of equally sized images into the bytes of one GIF. EncodeGif first counts the
 * colours of all frames together, then takes them as the palette or has MedianCut reduce them, and
 * resolves each distinct colour to a palette entry once. Only then does it write the header, the
 * colour table and the frames, passing each frame's indices through Lzw, which packs its codes
 * with BitWriter. The colours are sorted after leaving the hash map, so its iteration order does
 * not affect the output.
 */
#include "tools/assets/gif_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace assets {
namespace {

// Cannot collide with a colour, since colour keys have their top byte clear.
constexpr uint32_t kTransparent = 0xFFFFFFFFu;

// A group of distinct colours that will share one palette entry. It must not be empty when Mean is
// called, because Mean divides by the total count.
struct Box {
  std::vector<std::pair<uint32_t, uint32_t>> colours;  // rgb, count

  // c is 0 for red, 1 for green and 2 for blue.
  int Channel(uint32_t rgb, int c) const { return (rgb >> (16 - 8 * c)) & 0xFF; }
  int Range(int c) const {
    int lo = 255, hi = 0;
    for (auto& [rgb, n] : colours) {
      lo = std::min(lo, Channel(rgb, c));
      hi = std::max(hi, Channel(rgb, c));
    }
    return hi - lo;
  }
  uint32_t Mean() const {
    double sum[3] = {0, 0, 0}, total = 0;
    for (auto& [rgb, n] : colours) {
      for (int c = 0; c < 3; ++c) sum[c] += double(Channel(rgb, c)) * n;
      total += n;
    }
    uint32_t out = 0;
    // The mean is weighted by pixel count and rounded: value 10 three times and 20 once gives
    // 12.5, stored as 13.
    for (int c = 0; c < 3; ++c) out = (out << 8) | uint32_t(sum[c] / total + 0.5);
    return out;
  }
};

// Median cut: split the box with the widest channel at its weighted median until there are
// `count` boxes; each box gives its mean colour.
std::vector<uint32_t> MedianCut(std::vector<std::pair<uint32_t, uint32_t>> colours, size_t count) {
  std::vector<Box> boxes{{std::move(colours)}};
  while (boxes.size() < count) {
    // A range must exceed 0 to be chosen, and on a tie the earlier box and channel stay. If no box
    // can be split, best remains -1 and the palette ends up shorter than count.
    int best = -1, bestChannel = 0, bestRange = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].colours.size() < 2) continue;
      for (int c = 0; c < 3; ++c) {
        int r = boxes[i].Range(c);
        if (r > bestRange) best = int(i), bestChannel = c, bestRange = r;
      }
    }
    if (best < 0) break;
    Box& box = boxes[best];
    std::sort(box.colours.begin(), box.colours.end(), [&](auto& a, auto& b) {
      int ca = box.Channel(a.first, bestChannel), cb = box.Channel(b.first, bestChannel);
      // Equal channel values fall back to the whole colour, so the order, and with it the cut, is
      // fully determined.
      return ca != cb ? ca < cb : a.first < b.first;
    });
    uint64_t total = 0, run = 0;
    for (auto& e : box.colours) total += e.second;
    // cut is the number of colours that stay in the lower box. It runs from 1 to size - 1, so
    // neither half is empty: counts 5, 1, 1, 1 cut after the first, and 1, 1, 6, 2 after the
    // third.
    size_t cut = 1;
    for (; cut < box.colours.size() - 1; ++cut) {
      run += box.colours[cut - 1].second;
      if (run * 2 >= total) break;
    }
    // The upper half is copied out before the resize drops it. The push_back has to come last,
    // because it may move the boxes and invalidate the reference box.
    Box upper{{box.colours.begin() + cut, box.colours.end()}};
    box.colours.resize(cut);
    boxes.push_back(std::move(upper));
  }
  std::vector<uint32_t> palette;
  for (auto& b : boxes) palette.push_back(b.Mean());
  return palette;
}

// Packs codes of varying width into bytes, lowest bit first, as GIF requires. Fewer than 8 bits
// wait between calls: writing 256 at 9 bits emits a zero byte and keeps a single 1 bit. Finish
// pads the last byte with zeros.
class BitWriter {
 public:
  void Write(uint32_t code, int bits) {
    acc_ |= uint64_t(code) << used_;
    used_ += bits;
    while (used_ >= 8) {
      bytes_.push_back(char(acc_ & 0xFF));
      acc_ >>= 8;
      used_ -= 8;
    }
  }
  QByteArray Finish() {
    if (used_ > 0) bytes_.push_back(char(acc_ & 0xFF));
    return bytes_;
  }

 private:
  QByteArray bytes_;
  uint64_t acc_ = 0;
  int used_ = 0;
};

// LZW with minimum code size 8: a clear code first, a new table whenever code 4095 is used,
// and a clear before the end code so that the end code is read at 9 bits.
QByteArray Lzw(const std::vector<uint8_t>& indices) {
  constexpr int kClear = 256, kEnd = 257;
  BitWriter out;
  std::unordered_map<uint32_t, int> table;
  // maxCode is the last code given out, so the first new table entry is 258.
  int codeSize = 9, maxCode = kEnd;
  out.Write(kClear, codeSize);
  int current = -1;
  for (uint8_t k : indices) {
    if (current < 0) {
      current = k;
      continue;
    }
    // The key joins the code of the string so far with the next index. Indices 5, 5, 5 write 5 and
    // store the pair as 258; the third 5 then finds that pair when the second is extended, and 258
    // is written after the loop.
    uint32_t key = uint32_t(current) << 8 | k;
    auto it = table.find(key);
    if (it != table.end()) {
      current = it->second;
      continue;
    }
    out.Write(current, codeSize);
    table.emplace(key, ++maxCode);
    // The width grows only once code 1 << codeSize has been given out, not one entry sooner,
    // because the decoder builds its table one entry behind.
    if (maxCode >= (1 << codeSize)) ++codeSize;
    if (maxCode == 4095) {
      out.Write(kClear, codeSize);
      table.clear();
      codeSize = 9;
      maxCode = kEnd;
    }
    current = k;
  }
  if (current >= 0) out.Write(current, codeSize);
  out.Write(kClear, codeSize);
  out.Write(kEnd, 9);
  return out.Finish();
}

// Low byte first: 300 is written as 2C 01. Only the low 16 bits survive, which limits the
// picture's width and height to 65535.
void Put16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}

uint32_t Key(QRgb p) { return qAlpha(p) < 128 ? kTransparent : (p & 0xFFFFFF); }

}  // namespace

QByteArray EncodeGif(const std::vector<QImage>& frames, int delayCs) {
  // An empty list makes at() throw. The first frame's size is used to read all the others.
  const int w = frames.at(0).width(), h = frames.at(0).height();
  std::vector<QImage> argb;
  std::unordered_map<uint32_t, uint32_t> histogram;
  bool transparent = false;
  for (const QImage& f : frames) {
    // This format stores 32-bit pixels with colours not multiplied by alpha, which is what the
    // QRgb reads below and Key rely on.
    argb.push_back(f.convertToFormat(QImage::Format_ARGB32));
    const QImage& img = argb.back();
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        uint32_t k = Key(line[x]);
        if (k == kTransparent)
          transparent = true;
        else
          ++histogram[k];
      }
    }
  }

  std::vector<std::pair<uint32_t, uint32_t>> colours(histogram.begin(), histogram.end());
  std::sort(colours.begin(), colours.end());
  // Transparent pixels need an index of their own, so one of the 256 entries is kept back for
  // them.
  const size_t room = transparent ? 255 : 256;
  std::vector<uint32_t> palette;
  if (colours.size() <= room) {
    for (auto& c : colours) palette.push_back(c.first);
  } else {
    palette = MedianCut(colours, room);
  }
  // May be 256 when there is no transparency, but then it is not used.
  const int transparentIndex = int(palette.size());  // first free entry
  std::unordered_map<uint32_t, uint8_t> nearest;
  for (auto& [rgb, n] : colours) {
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
      long dr = long(rgb >> 16 & 0xFF) - long(palette[i] >> 16 & 0xFF);
      long dg = long(rgb >> 8 & 0xFF) - long(palette[i] >> 8 & 0xFF);
      long db = long(rgb & 0xFF) - long(palette[i] & 0xFF);
      // Squared distance weighted towards green, then red. A colour that is itself in the palette
      // has distance 0 and ends the search.
      long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (bestDistance < 0 || d < bestDistance) best = int(i), bestDistance = d;
      if (d == 0) break;
    }
    nearest.emplace(rgb, uint8_t(best));
  }

  QByteArray gif("GIF89a");
  Put16(gif, w);
  Put16(gif, h);
  gif.append(char(0xF7));  // global table of 256 entries, 8-bit colour resolution
  gif.append(char(0));
  gif.append(char(0));
  for (int i = 0; i < 256; ++i) {
    uint32_t c = i < int(palette.size()) ? palette[i] : 0;
    gif.append(char(c >> 16 & 0xFF));
    gif.append(char(c >> 8 & 0xFF));
    gif.append(char(c & 0xFF));
  }
  const bool animated = frames.size() > 1;
  if (animated) {
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    Put16(gif, 0);  // loop for ever
    gif.append(char(0));
  }
  for (const QImage& img : argb) {
    if (animated || transparent) {
      gif.append("\x21\xF9\x04", 3);
      // With transparency a frame is cleared before the next one, or its pixels would show
      // through; opaque frames cover each other and can stay. The value sits from bit 2 upwards,
      // so the byte is 9 with transparency and 4 without.
      int disposal = transparent ? 2 : 1;
      gif.append(char(disposal << 2 | (transparent ? 1 : 0)));
      Put16(gif, animated ? delayCs : 0);
      gif.append(char(transparent ? transparentIndex : 0));
      gif.append(char(0));
    }
    gif.append(char(0x2C));
    Put16(gif, 0);
    Put16(gif, 0);
    Put16(gif, w);
    Put16(gif, h);
    gif.append(char(0));
    std::vector<uint8_t> indices;
    indices.reserve(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        uint32_t k = Key(line[x]);
        // at() always finds the colour, because the histogram was filled from the same pixels with
        // the same Key.
        indices.push_back(k == kTransparent ? uint8_t(transparentIndex) : nearest.at(k));
      }
    }
    gif.append(char(8));
    QByteArray data = Lzw(indices);
    // Image data goes out in blocks of at most 255 bytes, each after its length: 600 bytes become
    // 255, 255 and 90. The zero byte after the loop ends the list.
    for (qsizetype at = 0; at < data.size(); at += 255) {
      qsizetype n = std::min<qsizetype>(255, data.size() - at);
      gif.append(char(n));
      gif.append(data.constData() + at, n);
    }
    gif.append(char(0));
  }
  gif.append(char(0x3B));
  return gif;
}

}  // namespace assets
