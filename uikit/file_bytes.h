#pragma once
// Whole-file reads and writes for settings, digests and downloaded files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace uikit {

// The file's bytes; nothing when it is missing, not a plain file, or fails while being read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces the file with the bytes in one step: they go to a new file in the same folder,
// which is flushed to disk and renamed over the target, so readers see the old file or the
// whole new one. False when any step fails; the target is then untouched and nothing is left
// behind. A new file gets the usual permissions (0666 less the umask).
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// The files the client adds to as it runs (the hand records, the saved bets) are set aside past
// this size and begin afresh, so that no save or load reads a file that has grown without end.
constexpr uintmax_t kMaxDataFileBytes = 4 << 20;

// Renames a file past kMaxDataFileBytes to path + ".old", replacing an earlier one.
void SetAsideOversizedFile(const std::string& path);

}  // namespace uikit
