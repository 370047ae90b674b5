#pragma once
// The stand-in props plug-in library the project builds logs every call made of it.
#include <string>

namespace app::testing {

// Its calls so far, one a line, read from the library under the program folder: the copy the
// client loaded from there, as the process opens a library once.
std::string StandInPluginLog(const std::string& programFolder);

}  // namespace app::testing
