#pragma once
// Libraries for tests: each path names a table of symbols; nothing is opened.
#include <map>
#include <memory>
#include <string>

#include "platform/library.h"

namespace platform {

class FakeLibraryLoader : public LibraryLoader {
 public:
  using Symbols = std::map<std::string, void*>;
  std::unique_ptr<Library> Open(const std::string& path) override;

  std::map<std::string, Symbols> libraries;
  std::string lastPath;  // the path of the last Open
  int opens = 0;
};

}  // namespace platform
