#pragma once
// The local hall folder that the build writes (site1/iteminfo.xml in GBK and the goods pictures
// in res/), which the client's start-up reads its catalogue from; and a fresh scratch folder per
// test. Targets that include this define LUODUI_HALL_DIR and depend on hall_fixture.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace economy_test {

inline std::string HallFolder() { return LUODUI_HALL_DIR; }

inline std::string ScratchFolder(const std::string& name) {
  const char* base = std::getenv("LUODUI_TEST_TMP");
  const std::filesystem::path folder =
      std::filesystem::path(base ? base : "/tmp") / ("economy_" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace economy_test
