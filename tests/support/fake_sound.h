#pragma once
// Sound that records every call in order, for the tests of the callers:
//   "InitSound", "PlaySoundFile <path> loop|once", "StopSound", "SetSoundVolume <level>",
//   "PlaySeatSound <path> <seat>", "StopMusic".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace platform {

class FakeSound : public Sound {
 public:
  void InitSound(std::function<bool()> mainWindowMinimised) override;
  void PlaySoundFile(const std::string& path, bool loop) override;
  void StopSound() override;
  void SetSoundVolume(int32_t level) override;
  void PlaySeatSound(const std::string& path, int seat) override;
  void StopMusic() override;

  std::vector<std::string> calls;
  std::function<bool()> mainWindowMinimised;
};

}  // namespace platform
