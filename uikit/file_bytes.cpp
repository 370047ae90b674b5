#include "uikit/file_bytes.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace uikit {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {  // the stream buffer throws on a read error
    return std::nullopt;
  }
}

}  // namespace uikit
