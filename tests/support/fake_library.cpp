/*
 * Opening a path copies its symbol table into a new library object, so later edits to the loader's
 * map do not reach libraries already open.
 */
#include "tests/support/fake_library.h"

namespace platform {
namespace {

class FakeLibrary : public Library {
 public:
  explicit FakeLibrary(const FakeLibraryLoader::Symbols& symbols) : symbols_(symbols) {}
  void* Symbol(const char* name) override {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
  }

 private:
  FakeLibraryLoader::Symbols symbols_;
};

}  // namespace

std::unique_ptr<Library> FakeLibraryLoader::Open(const std::string& path) {
  // Counted before the lookup, so a failed open shows too.
  ++opens;
  lastPath = path;
  auto it = libraries.find(path);
  if (it == libraries.end()) return nullptr;
  return std::make_unique<FakeLibrary>(it->second);
}

}  // namespace platform
