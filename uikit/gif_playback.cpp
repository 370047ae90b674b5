/*
 * Works out the draw scales and control size for a stretch mode, and moves a play state on by one
 * frame, counting loops. Nothing is kept here between calls: the state belongs to the caller.
 */
#include "uikit/gif_playback.h"

#include <algorithm>
#include <cmath>

namespace uikit {

int32_t RoundEven(double v) {
  // The default floating-point rounding mode is to nearest, ties to even.
  return static_cast<int32_t>(std::nearbyint(v));
}

DisplayFit ComputeScale(int32_t stretch, int32_t aw, int32_t ah, int32_t sw, int32_t sh) {
  DisplayFit fit;
  const double rx = static_cast<double>(aw) / sw;
  const double ry = static_cast<double>(ah) / sh;
  auto fitted = [&](double scale) {
    fit.drawScaleX = fit.drawScaleY = static_cast<float>(scale);
    fit.width = RoundEven(static_cast<double>(fit.drawScaleX) * sw);
    fit.height = RoundEven(static_cast<double>(fit.drawScaleY) * sh);
  };
  switch (stretch) {
    case kStretchNone:
      fit = {1, 1, std::min(aw, sw), std::min(ah, sh)};
      break;
    case kStretchFit:
      fitted(std::min(rx, ry));
      break;
    case kStretchFill:
      fit = {static_cast<float>(rx), static_cast<float>(ry), aw, ah};
      break;
    case kStretchShrink:
      // One tight side is enough to shrink: a 100 x 100 screen in 200 x 50 has ratios 2 and 0.5
      // and becomes 50 x 50.
      fitted(rx > 1 && ry > 1 ? 1.0 : std::min(rx, ry));
      break;
    default:
      fit = {1, 1, sw, sh};
      break;
  }
  return fit;
}

bool AdvanceFrame(GifPlayState& state, int32_t frameCount) {
  ++state.currentFrame;
  if (state.currentFrame <= frameCount) return true;
  state.currentFrame = 1;
  if (state.loops == 0) return true;
  ++state.loopsDone;
  // With 3 frames and loops 2, the first step past frame 3 returns to frame 1 and the second one
  // stops.
  if (state.loopsDone != state.loops) return true;
  state.action = 0;
  state.currentFrame = 0;
  state.loopsDone = 0;
  return false;
}

}  // namespace uikit
