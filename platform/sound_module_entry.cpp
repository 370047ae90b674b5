// The one export of the sound module (sound_module.h).
#include <type_traits>

#include "platform/sound_module.h"
#include "platform/sound_qt.h"

extern "C" Q_DECL_EXPORT platform::VoiceOutput* luodui_voice_output() {
  return new platform::QtVoiceOutput;
}

static_assert(std::is_same_v<decltype(&luodui_voice_output), platform::SoundModuleEntry>);
