/*
 * Turns each sound call into a line of text in one list, so the order across different calls can
 * be compared.
 */
#include "tests/support/fake_sound.h"

namespace platform {

void FakeSound::InitSound(std::function<bool()> minimised) {
  // Only stored for the test to call: no method here asks it, so sounds are recorded even while
  // minimised.
  mainWindowMinimised = std::move(minimised);
  calls.push_back("InitSound");
}

void FakeSound::PlaySoundFile(const std::string& path, bool loop) {
  calls.push_back("PlaySoundFile " + path + (loop ? " loop" : " once"));
}

void FakeSound::StopSound() { calls.push_back("StopSound"); }

void FakeSound::SetSoundVolume(int32_t level) {
  calls.push_back("SetSoundVolume " + std::to_string(level));
}

void FakeSound::PlaySeatSound(const std::string& path, int seat) {
  calls.push_back("PlaySeatSound " + path + " " + std::to_string(seat));
}

void FakeSound::StopMusic() { calls.push_back("StopMusic"); }

}  // namespace platform
