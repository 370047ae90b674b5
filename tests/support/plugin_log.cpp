/*
 * Finds the log function by name in the library and copies its text; a missing library or export
 * gives an empty string.
 */
#include "tests/support/plugin_log.h"

#include <QLibrary>

#include "economy/prop_plugin.h"

namespace app::testing {

std::string StandInPluginLog(const std::string& programFolder) {
  QLibrary library(QString::fromStdString(programFolder + "/" + economy::kPropPluginFile));
  auto log = reinterpret_cast<const char* (*)()>(library.resolve("PropDllCallLog"));
  return log ? log() : "";
}

}  // namespace app::testing
