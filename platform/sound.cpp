/*
 * Turns the sound operations into calls on the device's voices, with exists_ recording which
 * voices have been started and may be stopped or set.
 */
#include "platform/sound.h"

namespace platform {

void SoundMixer::InitSound(std::function<bool()> mainWindowMinimised) {
  minimised_ = std::move(mainWindowMinimised);
  // A repeated call tries the device again only while none is open.
  if (!device_) device_ = output_.Open();
}

void SoundMixer::PlaySoundFile(const std::string& path, bool loop) {
  // Returning before the stop lets a sound already playing go on while minimised.
  if (Minimised()) return;
  // The old sound stops even when the new file turns out not to play.
  if (exists_[VoiceOutput::kMainVoice]) output_.Stop(VoiceOutput::kMainVoice);
  if (!device_) return;
  output_.Start(VoiceOutput::kMainVoice, path, loop);
  exists_[VoiceOutput::kMainVoice] = true;
}

void SoundMixer::StopSound() {
  if (exists_[VoiceOutput::kMainVoice]) output_.Stop(VoiceOutput::kMainVoice);
}

void SoundMixer::SetSoundVolume(int32_t level) {
  if (!exists_[VoiceOutput::kMainVoice] || level < 0 || level > 3000) return;
  output_.SetVolume(VoiceOutput::kMainVoice, level - 3000);
}

void SoundMixer::PlaySeatSound(const std::string& path, int seat) {
  if (Minimised() || seat < 0 || seat > 3) return;
  const int voice = 1 + seat;
  if (exists_[voice]) output_.Stop(voice);
  if (!device_) return;
  output_.Start(voice, path, false);
  // The volume must follow Start, which begins at full volume.
  output_.SetVolume(voice, seat == 3 ? kFarSeatVolume : kSeatVolume);
  exists_[voice] = true;
}

}  // namespace platform
