#pragma once
// The table's sounds on the sound output: the music, the countdown's tick, the deal's sounds,
// the card row's and the hint's clicks, the few-cards warning and the players' voices of plays
// and passes. Files come from the folders that InitSoundFiles fills and from the voice names;
// the callers test the sound switches.
#include <functional>
#include <string_view>

#include "dispatch/state.h"
#include "hand/sound_calls.h"
#include "platform/sound.h"
#include "social/state.h"
#include "social/voices.h"
#include "table/hand_actions.h"

namespace social {

class Sounds : public hand::SoundCalls, public table::CardSounds {
 public:
  // Voices name the players by their details (dialect and sex), by relative seat.
  Sounds(platform::Sound& output, State& state, const dispatch::State& players,
         FractionSource fractions = RandomFractions());

  // Start-up: the sound paths from the program's folder, then the output device.
  void InitSoundFiles(std::string_view programFolder);
  void InitSound(std::function<bool()> mainWindowMinimised);
  void StartMusic();         // what played stops; the music loops at full volume
  void PlayCountdownTick() override;  // once, at full volume
  void StopSound();
  void StopMusic();

  void DealClick() override;
  void FewCardsWarning() override;
  void PlayVoice(int seat, int playType) override;
  void PassVoice(int seat) override;  // one of the three pass voices, at random
  void RaiseClick() override;
  void LowerClick() override;
  void HintClick() override;
  void StartSound() override;  // a hand is dealt: once, at full volume

 private:
  static constexpr int32_t kFullVolume = 3000;
  void PlayOnceLoud(const std::string& path);
  VoiceDetail Voice(int seat) const;

  platform::Sound& out_;
  State& st_;
  const dispatch::State& players_;
  FractionSource fractions_;
};

}  // namespace social
