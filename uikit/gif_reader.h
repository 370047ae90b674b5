#pragma once
// Reading a GIF file: its block structure into a frame table and colour tables, and each
// frame's LZW data into colour indices in one 8-bit frame strip (frames side by side).
// Plain C++; every read is bounded by the buffer, so outside bytes are safe to hand in.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace uikit {

struct GifFrameInfo {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t delayMs = 0;     // graphic control extension delay x 10; 0 without one
  int32_t tableIndex = 0;  // 0 the global table, k the k-th local table of the file
  int32_t dataStart = 0;   // offset of the graphic control extension, or of the descriptor
  int32_t stripX = 0;      // x of the frame in the frame strip
  uint8_t transIndex = 0;
  uint8_t transparent = 0;
  uint8_t disposal = 0;
};

// Bytes of one frame: from its image descriptor (0x2C) through its last data sub-block.
struct FrameSpan {
  int32_t start = 0;
  int32_t length = 0;
};

// A colour table: entries as 0x00RRGGBB; entries past count stay 0 (black).
struct GifPalette {
  std::array<uint32_t, 256> colors{};
  int count = 0;
};

struct GifFile {
  std::vector<GifFrameInfo> frames;  // frame k (from 1) is frames[k - 1]
  std::vector<FrameSpan> spans;      // one per frame
  std::vector<GifPalette> palettes;  // 0 the global table (empty without one), then locals
  int32_t screenWidth = 0;           // largest left + width over the frames
  int32_t screenHeight = 0;          // largest top + height over the frames
  int32_t loops = 0;                 // NETSCAPE2.0 loop count, 0 forever
};

// Frames whose right or bottom edge lies past this are dropped, and the strip stops growing
// at kMaxStripPixels: a few header bytes must not make us allocate gigabytes.
constexpr int32_t kMaxScreenSide = 4096;
constexpr int64_t kMaxStripPixels = int64_t{1} << 26;
// The frame counter of the file format's players is 16-bit signed.
constexpr int kMaxGifFrames = 32767;

// Walks the file's blocks into gif. Returns the number of frames accepted: 0 when the bytes
// are not a GIF, hold no usable frame, or an image has no colour table at all. Running out of
// data keeps the frames accepted before.
int ParseGifStructure(std::span<const uint8_t> data, GifFile& gif);

// 8-bit colour indices of all frames, rows top-down; frame k at x = its stripX, y = 0.
struct FrameStrip {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;

  uint8_t* Row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint8_t* Row(int32_t y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

// Decodes the LZW image data of one frame into the strip at (frame.stripX, 0). Pixels past
// the end of the data, or after a code the decoder cannot follow, keep index 0. Returns
// false when the frame could not be decoded at all (it then stays blank).
bool DecodeGifFrame(std::span<const uint8_t> data, const FrameSpan& span, const GifFrameInfo& frame,
                    FrameStrip& strip);

}  // namespace uikit
