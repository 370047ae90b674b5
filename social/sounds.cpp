/*
 * Turns table events into calls on one sound output, with paths from State, which InitSoundFiles
 * must have filled first. Clicks, the tick and the warning go through PlayOnceLoud; voices are
 * named from a player's dialect and sex plus a clip, and set no volume. The output, State and
 * players are held by reference and must outlive this object.
 */
#include "social/sounds.h"

#include "social/sound_files.h"

namespace social {

Sounds::Sounds(platform::Sound& output, State& state, const dispatch::State& players,
               FractionSource fractions)
    : out_(output), st_(state), players_(players), fractions_(std::move(fractions)) {}

void Sounds::InitSoundFiles(std::string_view programFolder) {
  social::InitSoundFiles(st_, programFolder);
}

void Sounds::InitSound(std::function<bool()> mainWindowMinimised) {
  out_.InitSound(std::move(mainWindowMinimised));
}

void Sounds::StartMusic() {
  out_.StopSound();
  out_.PlaySoundFile(st_.SoundFiles[kMusicEntry], true);
  out_.SetSoundVolume(kFullVolume);
}

void Sounds::PlayCountdownTick() { PlayOnceLoud(st_.SoundFiles[kTickEntry]); }
void Sounds::StopSound() { out_.StopSound(); }
void Sounds::StopMusic() { out_.StopMusic(); }

void Sounds::DealClick() { PlayOnceLoud(st_.pkSoundPath + std::string(kDealClick)); }
void Sounds::RaiseClick() { PlayOnceLoud(st_.pkSoundPath + std::string(kRaiseClick)); }
void Sounds::LowerClick() { PlayOnceLoud(st_.pkSoundPath + std::string(kLowerClick)); }
void Sounds::HintClick() { PlayOnceLoud(st_.pkSoundPath + std::string(kHintClick)); }
void Sounds::FewCardsWarning() { PlayOnceLoud(st_.gameSoundPath + std::string(kWarningFile)); }
void Sounds::StartSound() { PlayOnceLoud(st_.gameSoundPath + std::string(kStartFile)); }

void Sounds::PlayVoice(int seat, int playType) {
  // A play type without a clip gives nullopt and stays silent.
  const std::optional<Clip> clip = PlayClip(playType);
  if (clip) out_.PlaySoundFile(st_.gameSoundPath + VoiceFile(Voice(seat), *clip), false);
}

void Sounds::PassVoice(int seat) {
  // Each pass draws a new fraction, which picks the clip; a fixed source makes the choice
  // repeatable.
  out_.PlaySoundFile(st_.gameSoundPath + VoiceFile(Voice(seat), PassClip(fractions_())), false);
}

void Sounds::PlayOnceLoud(const std::string& path) {
  out_.PlaySoundFile(path, false);
  out_.SetSoundVolume(kFullVolume);
}

VoiceDetail Sounds::Voice(int seat) const {
  // A seat outside 0 to 3 gets a default detail instead of an index outside Detail.
  if (seat < 0 || seat > 3) return {};
  const dispatch::PlayerDetail& d = players_.Detail[seat];
  return {d.dialect, d.sex};
}

}  // namespace social
