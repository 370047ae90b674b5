#include <QFileInfo>
#include <QLibrary>

#include "platform/library.h"

namespace platform {
namespace {

class QtLibrary : public Library {
 public:
  explicit QtLibrary(const QString& path) : library_(path) {}
  bool Load() { return library_.load(); }
  void* Symbol(const char* name) override {
    return reinterpret_cast<void*>(library_.resolve(name));
  }

 private:
  // Never unloaded: the destructor of QLibrary leaves the library in the process.
  QLibrary library_;
};

}  // namespace

std::unique_ptr<Library> QtLibraryLoader::Open(const std::string& path) {
  const QString file = QString::fromStdString(path);
  // Only the file itself: a bare name would send the system searching its library path.
  if (!QFileInfo(file).isAbsolute() || !QFileInfo(file).isFile()) return nullptr;
  auto library = std::make_unique<QtLibrary>(file);
  if (!library->Load()) return nullptr;
  return library;
}

}  // namespace platform
