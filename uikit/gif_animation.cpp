/*
 * Turns GIF bytes into palette indices and then into ARGB pictures. Loading lays the frames side
 * by side in one strip and decodes the first; DecodeRemainingFrames fills in the rest and must run
 * before later frames are drawn. Animations whose frames build on each other go through
 * ComposeFrame and DisposeFrame on a shared composite, others through FrameArgb. Frame numbers k
 * start at 1, while the vectors start at 0.
 */
#include "uikit/gif_animation.h"

#include <algorithm>
#include <array>

namespace uikit {
namespace {

// Opaque black, also used as a mask that sets the alpha byte. Pixels are either fully opaque or 0,
// so they are valid premultiplied ARGB without any multiplying.
constexpr uint32_t kOpaque = 0xFF000000u;

// The colours of frame k's table, with its transparent index see-through.
std::array<uint32_t, 256> FrameColors(const GifAnimation& gif, int k) {
  const GifFrameInfo& f = gif.Frame(k);
  std::array<uint32_t, 256> lut;
  const GifPalette& p = gif.file.palettes[f.tableIndex];
  for (int i = 0; i < 256; ++i) lut[i] = p.colors[i] | kOpaque;
  if (f.transparent) lut[f.transIndex] = 0;
  return lut;
}

// Returning early leaves the composite empty, so ComposeFrame and DisposeFrame may be called only
// when hasComposite is set.
void DecideComposite(GifAnimation& gif) {
  const std::vector<GifFrameInfo>& frames = gif.file.frames;
  const GifFrameInfo& first = frames.front();
  bool anyTransparent = false;
  bool allBackground = true;
  bool anyRestore = false;
  for (const GifFrameInfo& f : frames) {
    anyTransparent |= f.transparent != 0;
    allBackground &= f.disposal == 2;
    anyRestore |= f.disposal == 2 || f.disposal == 3;
  }
  // A single frame, or frames that each clear themselves away, draw straight to the target.
  if (frames.size() == 1 || allBackground) return;
  gif.hasComposite = true;
  // The background must be see-through when a frame can uncover it: by disposal 2 or 3, by a
  // transparent first frame, or by transparency anywhere when the first frame's size differs from
  // the screen's. Otherwise it is opaque black.
  gif.hasBackgroundMask = anyRestore || first.transparent ||
                          (anyTransparent && (first.width != gif.file.screenWidth ||
                                              first.height != gif.file.screenHeight));
  gif.composite.assign(static_cast<size_t>(gif.file.screenWidth) * gif.file.screenHeight,
                       gif.hasBackgroundMask ? 0 : kOpaque);
}

uint32_t Background(const GifAnimation& gif) { return gif.hasBackgroundMask ? 0 : kOpaque; }

// Calls fn(compositeRow, y) for each row of frame k's rectangle in the composite.
template <typename Fn>
void ForFrameRows(GifAnimation& gif, const GifFrameInfo& f, Fn fn) {
  // Rows are addressed without clipping, so the frame's rectangle has to lie within the logical
  // screen.
  for (int32_t y = 0; y < f.height; ++y) {
    fn(gif.composite.data() + static_cast<size_t>(f.top + y) * gif.file.screenWidth + f.left, y);
  }
}

}  // namespace

int LoadGifFromBuffer(std::vector<uint8_t> bytes, GifAnimation& gif) {
  gif = {};
  if (bytes.empty()) return 0;
  const int n = ParseGifStructure(bytes, gif.file);
  // A screen of no area has nothing to show and nothing to scale by.
  if (n == 0 || gif.file.screenWidth == 0 || gif.file.screenHeight == 0) {
    gif = {};
    return 0;
  }
  // Each frame gets its own columns: widths 100 and 40 give stripX 0 and 100 in a strip 140 wide,
  // as high as the tallest frame.
  int32_t x = 0;
  int32_t height = 0;
  for (GifFrameInfo& f : gif.file.frames) {
    f.stripX = x;
    x += f.width;
    height = std::max(height, f.height);
  }
  gif.strip.width = x;
  gif.strip.height = height;
  gif.strip.pixels.assign(static_cast<size_t>(x) * height, 0);
  DecideComposite(gif);
  // The bytes are kept because later frames are decoded from them; with a single frame they are
  // released below.
  gif.bytes = std::move(bytes);
  DecodeGifFrame(gif.bytes, gif.file.spans[0], gif.file.frames[0], gif.strip);
  gif.decodedFrames = 1;
  if (n == 1) gif.bytes = {};
  return n;
}

// Resumes after decodedFrames. Once all frames are done, a further call decodes nothing, so it
// does not miss the bytes and spans released here.
void DecodeRemainingFrames(GifAnimation& gif) {
  for (int k = gif.decodedFrames + 1; k <= gif.FrameCount(); ++k) {
    DecodeGifFrame(gif.bytes, gif.file.spans[k - 1], gif.file.frames[k - 1], gif.strip);
  }
  gif.decodedFrames = gif.FrameCount();
  gif.bytes = {};
  gif.file.spans = {};
}

void FrameArgb(const GifAnimation& gif, int k, std::vector<uint32_t>& out) {
  const GifFrameInfo& f = gif.Frame(k);
  const std::array<uint32_t, 256> lut = FrameColors(gif, k);
  out.resize(static_cast<size_t>(f.width) * f.height);
  for (int32_t y = 0; y < f.height; ++y) {
    const uint8_t* src = gif.strip.Row(y) + f.stripX;
    uint32_t* dst = out.data() + static_cast<size_t>(y) * f.width;
    for (int32_t x = 0; x < f.width; ++x) dst[x] = lut[src[x]];
  }
}

void ComposeFrame(GifAnimation& gif, int k) {
  const GifFrameInfo& f = gif.Frame(k);
  // Every pass of the loop starts from a bare background, so nothing of the last frame carries
  // over into the first.
  if (k == 1) std::fill(gif.composite.begin(), gif.composite.end(), Background(gif));
  // Disposal 3 puts back what was there before, so the area is saved before drawing covers it.
  if (f.disposal == 3) {
    gif.saved.resize(static_cast<size_t>(f.width) * f.height);
    ForFrameRows(gif, f, [&](uint32_t* row, int32_t y) {
      std::copy_n(row, f.width, gif.saved.data() + static_cast<size_t>(y) * f.width);
    });
  }
  const std::array<uint32_t, 256> lut = FrameColors(gif, k);
  ForFrameRows(gif, f, [&](uint32_t* row, int32_t y) {
    const uint8_t* src = gif.strip.Row(y) + f.stripX;
    for (int32_t x = 0; x < f.width; ++x) {
      // Transparent pixels are skipped, not written as 0, so the earlier frames show through.
      if (!f.transparent || src[x] != f.transIndex) row[x] = lut[src[x]];
    }
  });
}

// Call this after the composite has been copied for display and before the next ComposeFrame.
// Disposal values other than 2 and 3 leave the frame in place for the next one to build on.
void DisposeFrame(GifAnimation& gif, int k) {
  const GifFrameInfo& f = gif.Frame(k);
  if (f.disposal == 2) {
    ForFrameRows(gif, f,
                 [&](uint32_t* row, int32_t) { std::fill_n(row, f.width, Background(gif)); });
  } else if (f.disposal == 3) {
    ForFrameRows(gif, f, [&](uint32_t* row, int32_t y) {
      std::copy_n(gif.saved.data() + static_cast<size_t>(y) * f.width, f.width, row);
    });
  }
}

}  // namespace uikit
