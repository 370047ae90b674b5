/*
 * Reads and replaces whole files, reporting failure through return values. A write goes through a
 * temporary file that takes the target's name only after its bytes have been written, flushed and
 * closed.
 */
#include "uikit/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace uikit {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::error_code ec;
  // The error_code overload turns a failed lookup into false instead of an exception, and folders
  // are refused before a stream is opened on them.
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

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target(path);
  if (!target.has_filename()) return false;
  // A fresh hidden name beside the target; created with 0666 so the umask applies as usual.
  std::random_device random;
  std::string temp;
  int fd = -1;
  // O_EXCL refuses a name already in use, so only EEXIST earns another random suffix; other errors
  // end the write at once.
  for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    temp = (target.parent_path() / ("." + target.filename().string() + suffix)).string();
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < bytes.size();) {
    // write may take only part of the bytes, so done moves on by what was accepted. A result of 0
    // counts as failure, which keeps the loop from spinning.
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  // close stands first so that the descriptor is released even when ok is already false.
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

void SetAsideOversizedFile(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  // A missing file sets ec and is left alone; a file of exactly 4194304 bytes stays too.
  if (ec || size <= kMaxDataFileBytes) return;
  std::filesystem::rename(path, path + ".old", ec);
}

}  // namespace uikit
