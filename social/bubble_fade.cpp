/*
 * Turns elapsed time into the opacity steps of one fade: StepsDue says how many are owed, and Next
 * takes them one at a time.
 */
#include "social/bubble_fade.h"

namespace social {

void BubbleFade::Start(int16_t perc, int16_t fadeIn, int16_t fadeOut, int16_t showTime,
                       uint32_t nowMs) {
  maxAlpha_ = perc;
  fadeInStep_ = fadeIn;
  fadeOutStep_ = fadeOut;
  holdTicks_ = showTime;
  alpha_ = 0;
  startMs_ = nowMs;
  taken_ = 0;
  running_ = true;
}

uint32_t BubbleFade::StepsDue(uint32_t nowMs) const {
  if (!running_) return 0;
  // The 32-bit difference stays right when the clock wraps, so the widening comes after it.
  const uint64_t due = uint64_t{nowMs - startMs_} * kStepsPerSecond / 1000;
  return due > taken_ ? static_cast<uint32_t>(due - taken_) : 0;
}

BubbleFade::Step BubbleFade::Next() {
  Step step;
  if (!running_) return step;
  ++taken_;
  alpha_ = static_cast<int16_t>(alpha_ + fadeInStep_);
  if (alpha_ < maxAlpha_) step.opacity = alpha_;
  // The hold is counted in alpha_ units, not steps: with 210, 8, 4 and 2000, alpha_ passes 2210 at
  // step 277, the opacity drops to 206, and step 329 ends the fade at -2.
  if (alpha_ <= maxAlpha_ + holdTicks_) return step;
  maxAlpha_ = static_cast<int16_t>(maxAlpha_ - fadeOutStep_);
  step.opacity = maxAlpha_;
  if (maxAlpha_ > 1) return step;
  running_ = false;
  step.ended = true;
  return step;
}

}  // namespace social
