// LZW decoding of one GIF frame into the frame strip.
#include <algorithm>
#include <cstring>

#include "uikit/gif_reader.h"

namespace uikit {
namespace {

constexpr int kMaxCodes = 4096;  // 12-bit codes

// Bits of the image data, read least significant first across the data sub-blocks.
class SubBlockBits {
 public:
  SubBlockBits(std::span<const uint8_t> data, size_t pos) : data_(data), pos_(pos) {}

  // False when the data or its sub-blocks end.
  bool Read(int bits, int& code) {
    while (count_ < bits) {
      int byte;
      if (!NextByte(byte)) return false;
      buffer_ |= static_cast<uint32_t>(byte) << count_;
      count_ += 8;
    }
    code = static_cast<int>(buffer_ & ((1u << bits) - 1));
    buffer_ >>= bits;
    count_ -= bits;
    return true;
  }

 private:
  bool NextByte(int& byte) {
    if (blockLeft_ == 0) {
      if (pos_ >= data_.size()) return false;
      blockLeft_ = data_[pos_++];
      if (blockLeft_ == 0) return false;  // the terminator
    }
    if (pos_ >= data_.size()) return false;
    byte = data_[pos_++];
    --blockLeft_;
    return true;
  }

  std::span<const uint8_t> data_;
  size_t pos_;
  size_t blockLeft_ = 0;
  uint32_t buffer_ = 0;
  int count_ = 0;
};

// Decodes the code stream into out (width x height indices in stream order). Stops at the
// end code, at the end of the data, when out is full, or at a code it cannot follow.
//
// Every string code is an earlier string plus one byte, and that earlier string already stands
// in out, so a code is kept as the place and length of its string there and emitted by copying.
void DecodeLzw(SubBlockBits& bits, int minCodeSize, std::vector<uint8_t>& out) {
  uint32_t offset[kMaxCodes];
  uint16_t length[kMaxCodes];
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  std::fill_n(length, clear, 1);
  int codeSize = minCodeSize + 1;
  int next = clear + 2;
  int prev = -1;
  size_t prevPos = 0;  // where the string of prev starts in out
  size_t pos = 0;
  const size_t total = out.size();
  uint8_t* const o = out.data();

  int code;
  while (pos < total && bits.Read(codeSize, code)) {
    if (code == clear) {
      codeSize = minCodeSize + 1;
      next = clear + 2;
      prev = -1;
      continue;
    }
    if (code == end) break;
    if (prev < 0 && code >= clear) break;  // a string code before any string exists
    if (code > next) break;                // past the table
    size_t len;
    if (code < clear) {
      o[pos] = static_cast<uint8_t>(code);
      len = 1;
    } else if (code < next) {
      len = length[code];
      const size_t n = std::min(len, total - pos);
      const uint8_t* from = o + offset[code];
      if (n <= 16) {
        for (size_t i = 0; i < n; ++i) o[pos + i] = from[i];  // most strings are short
      } else {
        std::memcpy(o + pos, from, n);
      }
    } else {
      // The code being defined: the previous string and its own first byte. Copied forward
      // byte by byte, as its last byte is the first one written here.
      len = length[prev] + 1;
      const size_t n = std::min(len, total - pos);
      for (size_t i = 0; i < n; ++i) o[pos + i] = o[prevPos + i];
    }
    if (prev >= 0 && next < kMaxCodes) {
      offset[next] = static_cast<uint32_t>(prevPos);
      length[next] = static_cast<uint16_t>(length[prev] + 1);
      ++next;
      if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
    }
    prevPos = pos;
    pos += len;
    prev = code;
  }
}

}  // namespace

bool DecodeGifFrame(std::span<const uint8_t> data, const FrameSpan& span, const GifFrameInfo& frame,
                    FrameStrip& strip) {
  if (frame.width <= 0 || frame.height <= 0) return false;
  if (frame.stripX < 0 || frame.stripX + frame.width > strip.width) return false;
  if (frame.height > strip.height) return false;
  const size_t start = static_cast<size_t>(span.start);
  const size_t stop = std::min(data.size(), start + static_cast<size_t>(span.length));
  // Separator, four words, packed byte, then the LZW minimum code size at the least.
  if (start >= stop || stop - start < 11) return false;
  const uint8_t packed = data[start + 9];
  size_t pos = start + 10;
  if (packed & 0x80) pos += 3 * (size_t{1} << ((packed & 7) + 1));
  if (pos >= stop) return false;
  const int minCodeSize = data[pos++];
  // Indices are bytes, so at most 8 bits a colour; a larger size is not a GIF frame.
  if (minCodeSize < 1 || minCodeSize > 8) return false;

  std::vector<uint8_t> indices(static_cast<size_t>(frame.width) * frame.height, 0);
  SubBlockBits bits(data.subspan(0, stop), pos);
  DecodeLzw(bits, minCodeSize, indices);

  // Interlaced rows come in four passes: every 8th from 0, every 8th from 4, every 4th from 2,
  // every 2nd from 1.
  static constexpr int kPassStart[4] = {0, 4, 2, 1};
  static constexpr int kPassStep[4] = {8, 8, 4, 2};
  const bool interlaced = packed & 0x40;
  int row = 0;
  for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass) {
    const int step = interlaced ? kPassStep[pass] : 1;
    for (int y = interlaced ? kPassStart[pass] : 0; y < frame.height; y += step) {
      std::memcpy(strip.Row(y) + frame.stripX,
                  indices.data() + static_cast<size_t>(row) * frame.width, frame.width);
      ++row;
    }
  }
  return true;
}

}  // namespace uikit
