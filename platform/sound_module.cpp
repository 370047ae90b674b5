#include "platform/sound_module.h"

namespace platform {

ModuleVoiceOutput::ModuleVoiceOutput(LibraryLoader& loader, std::string modulePath)
    : loader_(loader), modulePath_(std::move(modulePath)) {}

// The voices go before the module that made them.
ModuleVoiceOutput::~ModuleVoiceOutput() { voices_.reset(); }

bool ModuleVoiceOutput::Open() {
  if (opened_) return !loaded_ || voices_;
  opened_ = true;
  if (!loaded_) return true;
  OpenVoices();
  return voices_ != nullptr;
}

void ModuleVoiceOutput::Start(int voice, const std::string& path, bool loop) {
  if (voice < 0 || voice >= kVoices) return;
  if (!loaded_) {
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

void ModuleVoiceOutput::OpenVoices() {
  library_ = loader_.Open(modulePath_);
  auto entry = library_ ? reinterpret_cast<SoundModuleEntry>(library_->Symbol(kSoundModuleEntry))
                        : nullptr;
  if (entry) voices_.reset(entry());
  if (voices_ && !voices_->Open()) voices_.reset();
  if (!voices_) return;
  for (int voice = 0; voice < kVoices; ++voice) {
    if (!kept_[voice]) continue;
    voices_->Start(voice, kept_[voice]->path, kept_[voice]->loop);
    if (kept_[voice]->volume) voices_->SetVolume(voice, *kept_[voice]->volume);
  }
}

}  // namespace platform
