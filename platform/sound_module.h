#pragma once
// The voices over Qt Multimedia as a module beside the program, loaded once the table window has
// painted its first frame: the program starts without Qt Multimedia's libraries, and the sound
// device opens after that frame.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/library.h"
#include "platform/sound.h"

namespace platform {

// The module's file in the program folder, and its one export, which makes the voices
// (sound_qt.h); the caller owns them.
constexpr char kSoundModuleFile[] = "libluodui_sound.so";
constexpr char kSoundModuleEntry[] = "luodui_voice_output";
using SoundModuleEntry = VoiceOutput* (*)();

// Voices that wait for the module. Until Load the device counts as open and each voice keeps
// what it was last asked to play, with its volume; Load opens the module's voices and starts
// what was kept. Without the module, its export or a device, every voice stays silent, and the
// log says which once.
class ModuleVoiceOutput : public VoiceOutput {
 public:
  ModuleVoiceOutput(LibraryLoader& loader, std::string modulePath);
  ~ModuleVoiceOutput() override;

  bool Open() override;
  void Start(int voice, const std::string& path, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, int32_t hundredthsDb) override;

  // Opens the module and, once Open has been called, its voices; only the first call does.
  void Load();

 private:
  struct Kept {
    std::string path;
    bool loop;
    std::optional<int32_t> volume;
  };
  void OpenVoices();

  LibraryLoader& loader_;
  const std::string modulePath_;
  bool opened_ = false;  // Open has been called
  bool loaded_ = false;
  std::unique_ptr<Library> library_;
  std::unique_ptr<VoiceOutput> voices_;  // the module's, once open on a device
  std::array<std::optional<Kept>, kVoices> kept_;
};

// The sound operations over the module's voices.
class ModuleSound : public SoundMixer {
 public:
  ModuleSound(LibraryLoader& loader, std::string modulePath)
      : SoundMixer(output_), output_(loader, std::move(modulePath)) {}
  void Load() { output_.Load(); }

 private:
  // Constructed before the mixer uses it: the base only keeps the reference.
  ModuleVoiceOutput output_;
};

}  // namespace platform
