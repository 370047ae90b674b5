#include "platform/sound_qt.h"

#include <QAudio>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace platform {

QtVoiceOutput::QtVoiceOutput() = default;
QtVoiceOutput::~QtVoiceOutput() = default;

bool HasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

float LinearGain(int32_t hundredthsDb) {
  return static_cast<float>(QAudio::convertVolume(hundredthsDb / 100.0, QAudio::DecibelVolumeScale,
                                                  QAudio::LinearVolumeScale));
}

bool QtVoiceOutput::Open() {
  if (!HasAudioOutput()) return false;
  for (auto& e : effects_) e = std::make_unique<QSoundEffect>();
  return true;
}

QSoundEffect* QtVoiceOutput::Effect(int voice) const {
  return voice >= 0 && voice < kVoices ? effects_[voice].get() : nullptr;
}

void QtVoiceOutput::Start(int voice, const std::string& path, bool loop) {
  QSoundEffect* e = Effect(voice);
  if (!e) return;
  e->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  e->setVolume(1.0f);
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
  // The same source is not loaded again; play() then starts it from its beginning. A new
  // source plays as soon as it has loaded, or not at all when it fails to load.
  if (e->source() != url) e->setSource(url);
  e->play();
}

void QtVoiceOutput::Stop(int voice) {
  if (QSoundEffect* e = Effect(voice)) e->stop();
}

void QtVoiceOutput::SetVolume(int voice, int32_t hundredthsDb) {
  if (QSoundEffect* e = Effect(voice)) e->setVolume(LinearGain(hundredthsDb));
}

}  // namespace platform
