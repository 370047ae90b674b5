#pragma once
// Files beside the program: the INI files in the program's folder and the shared sound folders
// next to it ("../common/..."), named relative to the program's folder.
#include <string>
#include <string_view>

namespace uikit {

// programFolder (the folder of the running program, as the application path gives it) joined
// with a path relative to it, such as "chat.ini" or "../common/music/majiang.wav".
std::string ProgramPath(std::string_view programFolder, std::string_view relative);

}  // namespace uikit
