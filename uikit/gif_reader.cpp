#include "uikit/gif_reader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace uikit {
namespace {

// Thrown when a block runs past the end of the data; the parse keeps what it has.
struct EndOfData {};

class GifCursor {
 public:
  explicit GifCursor(std::span<const uint8_t> data) : data_(data) {}

  size_t pos = 0;

  uint8_t ReadGifByte() {
    if (pos >= data_.size()) throw EndOfData{};
    return data_[pos++];
  }

  uint16_t ReadGifWord() {
    if (pos >= data_.size() || data_.size() - pos < 2) throw EndOfData{};
    uint16_t v = data_[pos] | (data_[pos + 1] << 8);
    pos += 2;
    return v;
  }

  // n bytes; when fewer remain nothing is read and the result is n zero bytes.
  std::vector<uint8_t> ReadGifBytes(size_t n) {
    std::vector<uint8_t> out(n, 0);
    if (pos <= data_.size() && data_.size() - pos >= n) {
      std::copy_n(data_.begin() + pos, n, out.begin());
      pos += n;
    }
    return out;
  }

  // Skips data sub-blocks through the zero-length terminator; never fails.
  void SkipSubBlocks() {
    while (pos < data_.size() && data_[pos] != 0) pos += data_[pos] + 1;
    pos += 1;
  }

  void ReadColorTable(std::vector<GifPalette>& palettes, size_t t, int bits) {
    const size_t n = size_t{1} << bits;
    if (palettes.size() <= t) palettes.resize(t + 1);
    // At least one byte must follow the table.
    if (pos >= data_.size() || data_.size() - pos <= 3 * n) throw EndOfData{};
    GifPalette& p = palettes[t];
    for (size_t i = 0; i < n; ++i) {
      p.colors[i] = (data_[pos] << 16) | (data_[pos + 1] << 8) | data_[pos + 2];
      pos += 3;
    }
    p.count = static_cast<int>(n);
  }

 private:
  std::span<const uint8_t> data_;
};

bool EqualsIgnoreCase(const std::vector<uint8_t>& bytes, std::string_view text) {
  if (bytes.size() != text.size()) return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (std::tolower(bytes[i]) != std::tolower(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

void ReadApplicationExtension(GifCursor& in, GifFile& gif) {
  const uint8_t n = in.ReadGifByte();
  if (EqualsIgnoreCase(in.ReadGifBytes(n), "NETSCAPE2.0")) {
    if (in.ReadGifByte() == 3) {
      in.pos += 1;  // sub-block identifier
      gif.loops = in.ReadGifWord();
    } else {
      in.pos -= 1;
    }
  }
  in.SkipSubBlocks();
}

void ReadGraphicControl(GifCursor& in, int acceptedFrames, GifFrameInfo& pending) {
  pending = {};
  pending.dataStart = static_cast<int32_t>(in.pos - 2);
  in.ReadGifByte();  // block size
  const uint8_t p = in.ReadGifByte();
  pending.disposal = (p >> 2) & 3;
  // "Restore to previous" has nothing to restore before the first frame.
  if (pending.disposal == 3 && acceptedFrames == 0) pending.disposal = 0;
  pending.delayMs = in.ReadGifWord() * 10;
  pending.transparent = p & 1;
  if (pending.transparent) {
    pending.transIndex = in.ReadGifByte();
  } else {
    in.pos = pending.dataStart + 7;
  }
  in.SkipSubBlocks();
}

}  // namespace

int ParseGifStructure(std::span<const uint8_t> data, GifFile& gif) {
  gif = {};
  GifCursor in(data);
  int n = 0;
  try {
    const std::vector<uint8_t> signature = in.ReadGifBytes(6);
    if (!EqualsIgnoreCase(signature, "gif89a") && !EqualsIgnoreCase(signature, "gif87a")) return 0;
    in.pos = 10;  // the header's screen size is not used: the frames give it
    const uint8_t packed = in.ReadGifByte();
    in.pos = 13;
    const bool hasGlobalTable = packed & 0x80;
    if (hasGlobalTable) in.ReadColorTable(gif.palettes, 0, (packed & 7) + 1);

    int localTables = 0;
    int64_t stripWidth = 0;
    int32_t stripHeight = 0;
    GifFrameInfo pending;
    for (;;) {
      const uint8_t b = in.ReadGifByte();
      if (b == 0x00) continue;
      if (b == 0x21) {
        const uint8_t label = in.ReadGifByte();
        if (label == 0xFF) {
          ReadApplicationExtension(in, gif);
        } else if (label == 0xF9) {
          ReadGraphicControl(in, n, pending);
        } else {
          in.SkipSubBlocks();
        }
        continue;
      }
      if (b != 0x2C) break;  // the trailer, or anything unexpected

      FrameSpan span;
      span.start = static_cast<int32_t>(in.pos - 1);
      if (pending.dataStart == 0) pending.dataStart = span.start;
      pending.left = in.ReadGifWord();
      pending.top = in.ReadGifWord();
      pending.width = in.ReadGifWord();
      pending.height = in.ReadGifWord();
      const uint8_t q = in.ReadGifByte();
      if (q & 0x80) {
        pending.tableIndex = ++localTables;
        in.ReadColorTable(gif.palettes, localTables, (q & 7) + 1);
      } else if (!hasGlobalTable) {
        gif = {};
        return 0;
      }
      in.ReadGifByte();  // LZW minimum code size
      in.SkipSubBlocks();
      // A frame cut off inside its data keeps only the bytes present.
      span.length = static_cast<int32_t>(std::min(in.pos, data.size()) - span.start);

      const int32_t right = pending.left + pending.width;
      const int32_t bottom = pending.top + pending.height;
      const bool fits = right <= kMaxScreenSide && bottom <= kMaxScreenSide;
      if (span.length > 2 && fits) {
        const int64_t newWidth = stripWidth + pending.width;
        const int32_t newHeight = std::max(stripHeight, pending.height);
        if (newWidth * newHeight > kMaxStripPixels) break;
        stripWidth = newWidth;
        stripHeight = newHeight;
        gif.frames.push_back(pending);
        gif.spans.push_back(span);
        ++n;
        gif.screenWidth = std::max(gif.screenWidth, right);
        gif.screenHeight = std::max(gif.screenHeight, bottom);
        if (n == kMaxGifFrames) break;
      }
      pending = {};
    }
  } catch (const EndOfData&) {
    // The frames accepted before the cut stay.
  }
  return n;
}

}  // namespace uikit
