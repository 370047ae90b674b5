#pragma once
// A loaded GIF animation: the parsed file, its frame strip, and the composite picture of the
// logical screen for animations whose frames build on each other. Plain C++.
//
// Pixels handed out are premultiplied 0xAARRGGBB; alpha is 0 where what lies behind the
// picture shows through, 255 elsewhere.
#include <cstdint>
#include <vector>

#include "uikit/gif_reader.h"

namespace uikit {

struct GifAnimation {
  GifFile file;
  FrameStrip strip;
  std::vector<uint8_t> bytes;  // the file, kept only until every frame is decoded
  int decodedFrames = 0;       // frames 1 to decodedFrames are in the strip
  bool hasComposite = false;
  bool hasBackgroundMask = false;   // undrawn parts of the composite are see-through
  std::vector<uint32_t> composite;  // screenWidth x screenHeight
  std::vector<uint32_t> saved;      // the area under a "restore to previous" frame

  int FrameCount() const { return static_cast<int>(file.frames.size()); }
  bool DecodingPending() const { return decodedFrames < FrameCount(); }
  const GifFrameInfo& Frame(int k) const { return file.frames[k - 1]; }
};

// Parses the bytes, lays out the strip, decides on the composite and decodes frame 1.
// Returns the frame count; 0 (and an empty gif) when the bytes are not a GIF, have no usable
// frame, or give a logical screen of no area.
int LoadGifFromBuffer(std::vector<uint8_t> bytes, GifAnimation& gif);

// Decodes the frames not yet decoded and releases the file's bytes.
void DecodeRemainingFrames(GifAnimation& gif);

// Frame k (from 1) alone, width x height pixels, into out.
void FrameArgb(const GifAnimation& gif, int k, std::vector<uint32_t>& out);

// Draws frame k into the composite (frame 1 starts it afresh); the caller then shows the
// composite and calls DisposeFrame, which applies the frame's disposal for the next one.
void ComposeFrame(GifAnimation& gif, int k);
void DisposeFrame(GifAnimation& gif, int k);

}  // namespace uikit
