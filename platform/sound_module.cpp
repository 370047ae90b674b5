/*
 * Stands in for the real voices until Load. Before it, calls only update kept_; OpenVoices later
 * replays that state, and from then on calls go straight to voices_. Open and Load may come in
 * either order, and whichever comes second opens the voices.
 */
#include "platform/sound_module.h"

#include <QtGlobal>

namespace platform {

ModuleVoiceOutput::ModuleVoiceOutput(LibraryLoader& loader, std::string modulePath)
    : loader_(loader), modulePath_(std::move(modulePath)) {}

// The voices go before the module that made them.
ModuleVoiceOutput::~ModuleVoiceOutput() { voices_.reset(); }

bool ModuleVoiceOutput::Open() {
  if (opened_) return !loaded_ || voices_;
  opened_ = true;
  // Answering true lets SoundMixer send its plays here to be kept; on false it would drop them.
  if (!loaded_) return true;
  OpenVoices();
  return voices_ != nullptr;
}

void ModuleVoiceOutput::Start(int voice, const std::string& path, bool loop) {
  if (voice < 0 || voice >= kVoices) return;
  if (!loaded_) {
    // A new play also forgets the kept volume, as Start begins at full volume.
    kept_[voice] = Kept{path, loop, std::nullopt};
  } else if (voices_) {
    voices_->Start(voice, path, loop);
  }
}

void ModuleVoiceOutput::Stop(int voice) {
  if (voice < 0 || voice >= kVoices) return;
  if (!loaded_) {
    kept_[voice].reset();
  } else if (voices_) {
    voices_->Stop(voice);
  }
}

void ModuleVoiceOutput::SetVolume(int voice, int32_t hundredthsDb) {
  if (voice < 0 || voice >= kVoices) return;
  if (!loaded_) {
    if (kept_[voice]) kept_[voice]->volume = hundredthsDb;
  } else if (voices_) {
    voices_->SetVolume(voice, hundredthsDb);
  }
}

void ModuleVoiceOutput::Load() {
  if (loaded_) return;
  loaded_ = true;
  if (opened_) OpenVoices();
  kept_ = {};
}

// Runs once: what leaves the game silent is said once in the log.
void ModuleVoiceOutput::OpenVoices() {
  auto silent = [](const std::string& why) {
    qWarning("sound: %s; the game plays without sound", why.c_str());
  };
  library_ = loader_.Open(modulePath_);
  if (!library_) return silent(modulePath_ + " is missing or does not load");
  auto entry = reinterpret_cast<SoundModuleEntry>(library_->Symbol(kSoundModuleEntry));
  if (!entry) return silent(modulePath_ + " does not export " + kSoundModuleEntry);
  voices_.reset(entry());
  if (!voices_ || !voices_->Open()) {
    // With voices_ null, later calls do nothing and Open reports false.
    voices_.reset();
    return silent("no audio output device");
  }
  for (int voice = 0; voice < kVoices; ++voice) {
    if (!kept_[voice]) continue;
    voices_->Start(voice, kept_[voice]->path, kept_[voice]->loop);
    // Set after Start, which would otherwise reset the volume to full.
    if (kept_[voice]->volume) voices_->SetVolume(voice, *kept_[voice]->volume);
  }
}

}  // namespace platform
