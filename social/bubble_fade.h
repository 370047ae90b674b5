#pragma once
// The fade of a speech bubble: it fades in by fadeIn a step up to just below perc, holds, fades
// out by fadeOut a step and ends once its opacity would fall below 2. Steps come from the time
// elapsed since the fade started, 64 a second, so a late timer catches up.
#include <cstdint>
#include <optional>

namespace social {

class BubbleFade {
 public:
  static constexpr uint32_t kStepsPerSecond = 64;

  // showMe: a fresh fade from now; the opacity is left as it is until the first step.
  void Start(int16_t perc, int16_t fadeIn, int16_t fadeOut, int16_t showTime, uint32_t nowMs);
  void Stop() { running_ = false; }
  bool Running() const { return running_; }

  // Steps due by now that have not been taken yet.
  uint32_t StepsDue(uint32_t nowMs) const;

  // One step: the opacity it asks for (which may lie outside 0 to 255, to be refused), and
  // whether the fade has ended.
  struct Step {
    std::optional<int> opacity;
    bool ended = false;
  };
  Step Next();

 private:
  int16_t alpha_ = 0;
  int16_t maxAlpha_ = 0;
  int16_t fadeInStep_ = 0;
  int16_t fadeOutStep_ = 0;
  int16_t holdTicks_ = 0;
  uint32_t startMs_ = 0;
  uint32_t taken_ = 0;
  bool running_ = false;
};

}  // namespace social
