#pragma once
// Sound output: one main voice that holds one sound at a time (music, ticks, clicks, the voices
// of plays and passes) and four seat voices, one per relative seat, for the phrase voices. The
// seat voices sound together with each other and with the main voice.
//
// The caller picks the file and tests the sound switches; the operations test only whether the
// main window is minimised. The operations report nothing: every failure (no device, a missing
// or unreadable file) ends in silence. Volumes are hundredths of a decibel, 0 full, below quieter.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Sound {
 public:
  virtual ~Sound() = default;
  // Opens the default output device. mainWindowMinimised is asked before every play.
  virtual void InitSound(std::function<bool()> mainWindowMinimised) = 0;
  // Plays the file on the main voice, once or looping, after stopping what it played.
  virtual void PlaySoundFile(const std::string& path, bool loop) = 0;
  // Stops the main voice; a later play starts from the beginning.
  virtual void StopSound() = 0;
  // level 0 to 3000 sets the main voice to level - 3000; other levels are ignored.
  virtual void SetSoundVolume(int32_t level) = 0;
  // Plays the file once on the voice of relative seat 0 to 3; other seats do nothing.
  virtual void PlaySeatSound(const std::string& path, int seat) = 0;
  // Does nothing: the music plays on the main voice, which StopSound stops.
  virtual void StopMusic() = 0;
};

// The five voices of a device: 0 the main voice, 1 to 4 the voices of relative seats 0 to 3.
class VoiceOutput {
 public:
  static constexpr int kMainVoice = 0;
  static constexpr int kVoices = 5;

  virtual ~VoiceOutput() = default;
  // Opens the device; false when there is none.
  virtual bool Open() = 0;
  // Loads the file and plays it from its beginning at full volume; a file that does not load
  // leaves the voice silent.
  virtual void Start(int voice, const std::string& path, bool loop) = 0;
  // Stops and rewinds.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, int32_t hundredthsDb) = 0;
};

// The operations over a device: what each call does to each voice.
class SoundMixer : public Sound {
 public:
  static constexpr int32_t kSeatVolume = -800;      // seats 0 to 2
  static constexpr int32_t kFarSeatVolume = -1200;  // seat 3

  explicit SoundMixer(VoiceOutput& output) : output_(output) {}

  void InitSound(std::function<bool()> mainWindowMinimised) override;
  void PlaySoundFile(const std::string& path, bool loop) override;
  void StopSound() override;
  void SetSoundVolume(int32_t level) override;
  void PlaySeatSound(const std::string& path, int seat) override;
  void StopMusic() override {}

 private:
  bool Minimised() const { return minimised_ && minimised_(); }

  VoiceOutput& output_;
  std::function<bool()> minimised_;
  bool device_ = false;
  // A voice exists from its first play on a device; until then stop and volume do nothing.
  std::array<bool, VoiceOutput::kVoices> exists_{};
};

}  // namespace platform
