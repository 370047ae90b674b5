#pragma once
// The voices over Qt Multimedia: one QSoundEffect per voice on the default output device. The
// sound module (sound_module.h) makes them; the program reaches them only through it.
#include <QSoundEffect>
#include <array>
#include <memory>

#include "platform/sound.h"

namespace platform {

class QtVoiceOutput : public VoiceOutput {
 public:
  QtVoiceOutput();
  ~QtVoiceOutput() override;

  // Without an output device nothing is created and every voice stays silent.
  bool Open() override;
  void Start(int voice, const std::string& path, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, int32_t hundredthsDb) override;

  // The effect of a voice, null before Open or without a device.
  QSoundEffect* Effect(int voice) const;

 private:
  std::array<std::unique_ptr<QSoundEffect>, kVoices> effects_;
};

// Linear gain of a volume in hundredths of a decibel.
float LinearGain(int32_t hundredthsDb);

// Whether the machine has an audio output device.
bool HasAudioOutput();

}  // namespace platform
