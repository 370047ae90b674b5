#pragma once
// Decisions of the animated-GIF control that need no window: fitting the logical screen into
// the control, how long a frame stays, and stepping through frames and loops. Plain C++.
#include <cstdint>

namespace uikit {

// How the logical screen is fitted into the control.
enum Stretch : int32_t {
  kStretchNone = 0,     // actual size, clipped
  kStretchFit = 1,      // fit, keeping the aspect ratio
  kStretchFill = 2,     // fill the control
  kStretchShrink = 3,   // fit, never enlarged
  kStretchAutoSize = 4  // the control takes the GIF's size
};

struct DisplayFit {
  float drawScaleX = 0;
  float drawScaleY = 0;
  int32_t width = 0;  // the control's new size in pixels
  int32_t height = 0;
};

// Scales and display size for an available area of aw x ah pixels and a logical screen of
// sw x sh (both above 0). Halfway values round to the even integer.
DisplayFit ComputeScale(int32_t stretch, int32_t aw, int32_t ah, int32_t sw, int32_t sh);

// Nearest integer, halfway to even.
int32_t RoundEven(double v);

// A frame stays its own delay, but never less than minFrameDelay.
inline int32_t FrameTimeMs(int32_t delayMs, int32_t minFrameDelay) {
  return delayMs >= minFrameDelay ? delayMs : minFrameDelay;
}

struct GifPlayState {
  int32_t action = 0;        // 0 stopped, 1 playing (or decoding pending), 2 paused
  int32_t currentFrame = 0;  // 1 to the frame count; 0 when none is shown
  int32_t loopsDone = 0;     // loops completed since the animation started
  int32_t loops = 0;         // loop limit, 0 forever
};

// Steps to the next frame, wrapping to 1. Returns false when that wrap completes the last
// allowed loop: the control is then stopped and cleared (currentFrame 0).
bool AdvanceFrame(GifPlayState& state, int32_t frameCount);

}  // namespace uikit
