#include "uikit/program_folder.h"

namespace uikit {

std::string ProgramPath(std::string_view programFolder, std::string_view relative) {
  std::string path(programFolder);
  if (path.empty() || path.back() != '/') path += '/';
  path += relative;
  return path;
}

}  // namespace uikit
