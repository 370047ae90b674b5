#pragma once
// Whole-file reads for the settings and digest helpers.
#include <optional>
#include <string>

namespace uikit {

// The file's bytes; nothing when it is missing, not a plain file, or fails while being read.
std::optional<std::string> ReadFileBytes(const std::string& path);

}  // namespace uikit
