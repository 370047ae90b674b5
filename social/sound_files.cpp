/*
 * Joins the program's folder with the shared folder names and stores two file paths and two folder
 * paths in State.
 */
#include "social/sound_files.h"

#include <string>

#include "uikit/program_folder.h"

namespace social {

void InitSoundFiles(State& state, std::string_view programFolder) {
  auto path = [&](std::string_view folder, std::string_view file) {
    return uikit::ProgramPath(programFolder, std::string(folder) + std::string(file));
  };
  state.SoundFiles[kMusicEntry] = path(kMusicFolder, kMusicFile);
  state.SoundFiles[kTickEntry] = path(kMusicFolder, kTickFile);
  // With an empty file name just the folder is stored; Sounds appends the file name later.
  state.gameSoundPath = path(kGameFolder, "");
  state.pkSoundPath = path(kClickFolder, "");
}

}  // namespace social
