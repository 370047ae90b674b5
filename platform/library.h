#pragma once
// Shared libraries opened by absolute path, for the props plug-in. A library that opened stays
// loaded for the life of the process: objects it made may still be in use when its opener goes.
#include <memory>
#include <string>

namespace platform {

class Library {
 public:
  virtual ~Library() = default;
  // The address of an exported symbol; null when the library has none of that name.
  virtual void* Symbol(const char* name) = 0;
};

class LibraryLoader {
 public:
  virtual ~LibraryLoader() = default;
  // Null when there is no such file or it does not load.
  virtual std::unique_ptr<Library> Open(const std::string& path) = 0;
};

// The system's loader (QLibrary).
class QtLibraryLoader : public LibraryLoader {
 public:
  std::unique_ptr<Library> Open(const std::string& path) override;
};

}  // namespace platform
