/*
 * Carries fixed 12-byte frames between hall and client over Unix-domain sockets. Both sides derive
 * the same socket path from folder and caption through HallEndpointPath; ListenHallEndpoint binds
 * it and ConnectHallEndpoint connects to it. Folder ownership and mode are checked before the path
 * is used, and the peer's user id once a connection exists. Descriptors are plain ints that the
 * caller owns and closes.
 */
#include "platform/hall_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Writes the lowest byte first whatever the host's byte order: 0x0112 becomes 12 01 00 00.
void Put32(uint8_t* p, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t Get32(const uint8_t* p) {
  uint32_t u = 0;
  // Widening to uint32_t comes before the shift; a byte of 0x80 or more shifted by 24 as an int
  // would reach the sign bit.
  for (int i = 0; i < 4; ++i) u |= uint32_t{p[i]} << (8 * i);
  return static_cast<int32_t>(u);
}

bool FitsSocketAddress(const std::string& path) {
  // Strictly less, to leave room for the terminating zero that MakeAddress copies too.
  return path.size() < sizeof(sockaddr_un{}.sun_path);
}

std::string HexByte(uint8_t b) {
  static const char kHex[] = "0123456789abcdef";
  return {kHex[b >> 4], kHex[b & 15]};
}

// 16 hex digits of the FNV-1a hash of a text.
std::string Hash(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits of h, which
  // would make the hash depend on whether char is signed.
  for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  std::string out;
  for (int i = 7; i >= 0; --i) out += HexByte(static_cast<uint8_t>(h >> (8 * i)));
  return out;
}

bool MakeAddress(const std::string& path, sockaddr_un* addr) {
  std::memset(addr, 0, sizeof(*addr));
  addr->sun_family = AF_UNIX;
  if (!FitsSocketAddress(path)) return false;
  std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
  return true;
}

// A folder that someone else owns or can enter could hold a socket that is not our hall's.
bool DirectoryIsOurs(const std::string& dir, std::string* why) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link fails the folder test below even when it
  // points to a folder of ours.
  if (lstat(dir.c_str(), &st) != 0) {
    if (why) *why = "missing";
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (why) *why = "not a folder";
    return false;
  }
  if (st.st_uid != getuid()) {
    if (why) *why = "owned by another user";
    return false;
  }
  // Any permission bit for group or others refuses the folder: 0700 leaves 0, while 0750 leaves
  // 050.
  if ((st.st_mode & 077) != 0) {
    if (why) *why = "open to other users";
    return false;
  }
  return true;
}

int NewSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

}  // namespace

void EncodeHallFrame(const HallFrame& f, uint8_t out[kHallFrameSize]) {
  Put32(out, f.msg);
  Put32(out + 4, f.wParam);
  Put32(out + 8, f.lParam);
}

HallFrame DecodeHallFrame(const uint8_t in[kHallFrameSize]) {
  return HallFrame{Get32(in), Get32(in + 4), Get32(in + 8)};
}

std::string DefaultHallDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* d = std::getenv("LUODUI_HALL_DIR"); d && *d) return d;
  if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r)
    return std::string(r) + "/luodui-hall";
  return "/tmp/luodui-hall-" + std::to_string(getuid());
}

bool PrepareHallDirectory(const std::string& dir, std::string* why) {
  // An existing folder is not an error here, but it must still pass DirectoryIsOurs. mkdir creates
  // just the last part of the path, so a missing parent fails.
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    if (why) *why = std::strerror(errno);
    return false;
  }
  return DirectoryIsOurs(dir, why);
}

std::string ShortHallDirectory() { return "/tmp/luodui-hall-" + std::to_string(getuid()); }

std::string HallEndpointPath(const std::string& dir, const std::string& caption) {
  constexpr size_t kMaxBytes = 24;
  std::string name = "h";
  // Each byte gives two digits, so "Hall" becomes h48616c6c. A caption over 24 bytes gives 1 + 48
  // + 1 + 16 = 66 characters, and the hash tells apart captions that share their first 24 bytes.
  for (size_t i = 0; i < caption.size() && i < kMaxBytes; ++i) {
    name += HexByte(static_cast<uint8_t>(caption[i]));
  }
  if (caption.size() > kMaxBytes) name += "-" + Hash(caption);
  std::string path = dir + "/" + name;
  if (FitsSocketAddress(path)) return path;
  // A 0 byte cannot be part of a path, so no other folder and caption give the same text.
  return ShortHallDirectory() + "/d" + Hash(dir + '\0' + caption);
}

bool PeerIsSameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof(cred);
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == getuid();
}

int ConnectHallEndpoint(const std::string& dir, const std::string& caption) {
  const std::string path = HallEndpointPath(dir, caption);
  // The endpoint may lie in the short folder instead of dir, so both are checked.
  if (!DirectoryIsOurs(dir, nullptr) || !DirectoryIsOurs(FolderOf(path), nullptr)) return -1;
  sockaddr_un addr{};
  if (!MakeAddress(path, &addr)) return -1;
  int fd = NewSocket();
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || !PeerIsSameUser(fd)) {
    close(fd);
    return -1;
  }
  return fd;
}

int ListenHallEndpoint(const std::string& dir, const std::string& caption, std::string* why) {
  if (!PrepareHallDirectory(dir, why)) return -1;
  std::string path = HallEndpointPath(dir, caption);
  if (FolderOf(path) != dir && !PrepareHallDirectory(FolderOf(path), why)) {
    if (why) {
      *why = "the hall folder is too deep for a local socket address, and " + FolderOf(path) +
             " cannot hold its endpoint: " + *why;
    }
    return -1;
  }
  sockaddr_un addr{};
  if (!MakeAddress(path, &addr)) {
    if (why) *why = "path too long";
    return -1;
  }
  // The probe must come before the unlink, which would otherwise take the path away from a running
  // hall.
  int live = ConnectHallEndpoint(dir, caption);
  if (live >= 0) {
    close(live);
    if (why) *why = "a hall with this caption is running";
    return -1;
  }
  unlink(path.c_str());  // a socket file left behind by a hall that died
  int fd = NewSocket();
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return -1;
  }
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 16) != 0) {
    if (why) *why = std::strerror(errno);
    close(fd);
    return -1;
  }
  // Lets AcceptHallPeer return -1 at once when no peer is pending, instead of blocking.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  return fd;
}

int AcceptHallPeer(int listenFd) {
  // On Linux the accepted socket does not inherit O_NONBLOCK, so later sends on it block until
  // there is room.
  int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return -1;
  if (!PeerIsSameUser(fd)) {
    close(fd);
    return -1;
  }
  return fd;
}

bool WriteHallFrame(int fd, const HallFrame& f) {
  uint8_t buf[kHallFrameSize];
  EncodeHallFrame(f, buf);
  size_t done = 0;
  while (done < sizeof(buf)) {
    // MSG_NOSIGNAL turns a vanished peer into an error return; SIGPIPE would by default end the
    // process. After a short send of 5 bytes, the next round sends the other 7.
    ssize_t n = send(fd, buf + done, sizeof(buf) - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadHallFrame(int fd, HallFrame* f, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  // One deadline covers the whole frame, so a peer that trickles bytes cannot extend the wait.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  uint8_t buf[kHallFrameSize];
  size_t done = 0;
  while (done < sizeof(buf)) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // A negative time would make poll wait without limit. Truncation to whole milliseconds turns
    // the last fraction into 0, so poll still looks once.
    if (left.count() < 0) return false;
    pollfd p{fd, POLLIN, 0};
    int r = poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    // Asks for no more than this frame still lacks, so bytes of a following frame stay in the
    // socket.
    ssize_t n = recv(fd, buf + done, sizeof(buf) - done, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  *f = DecodeHallFrame(buf);
  return true;
}

// Accepts -1, so callers can close a descriptor that was never opened.
void CloseHallSocket(int fd) {
  if (fd >= 0) close(fd);
}

}  // namespace platform
