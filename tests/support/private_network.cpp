#include "tests/support/private_network.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace net_test {
namespace {

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  out.flush();
  return static_cast<bool>(out);
}

// The user namespace maps the caller to root in it, which holds the rights over the new
// network namespace (as `unshare -rn` does).
std::string Enter() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
    return std::string("no private network: unshare(CLONE_NEWUSER | CLONE_NEWNET): ") +
           std::strerror(errno);
  if (!WriteFile("/proc/self/setgroups", "deny") ||
      !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
    return "no private network: the user namespace's maps cannot be written";
  }
  if (!SetLoopbackUp(true)) return "no private network: its loopback cannot be brought up";
  return {};
}

// Before main(): no thread has started yet.
[[maybe_unused]] const bool kEntered = PrivateNetworkMissing().empty();

}  // namespace

const std::string& PrivateNetworkMissing() {
  static const std::string why = Enter();
  return why;
}

bool SetLoopbackUp(bool up) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ifreq req{};
  std::strncpy(req.ifr_name, "lo", IFNAMSIZ - 1);
  bool done = ioctl(fd, SIOCGIFFLAGS, &req) == 0;
  if (done) {
    req.ifr_flags = static_cast<short>(up ? (req.ifr_flags | IFF_UP) : (req.ifr_flags & ~IFF_UP));
    done = ioctl(fd, SIOCSIFFLAGS, &req) == 0;
  }
  close(fd);
  return done;
}

}  // namespace net_test
