#pragma once
// State of chat, voice and sound that the rest of the client reads and writes.
#include <array>
#include <string>

namespace social {

struct State {
  // Sound switches: on at every start, kept in memory only. soundSystemOn is never cleared.
  bool musicOn = true;
  bool soundOn = true;  // effects and voices
  bool soundSystemOn = true;

  // Sound paths, filled once at start-up by InitSoundFiles: SoundFiles(1) the music and
  // SoundFiles(6) the countdown tick (the other entries stay empty), the game folder with the
  // voices, and the click folder. The folders end with a separator.
  std::array<std::string, 7> SoundFiles;
  std::string gameSoundPath;
  std::string pkSoundPath;
};

}  // namespace social
