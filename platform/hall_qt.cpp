/*
 * Talks to the hall over two kinds of connection. Ask and Post open one for a single frame and
 * close it again, while Listen keeps one open after sending kHallRegister. On that one the
 * notifier calls OnReadable, which gathers bytes in pending_ and hands whole frames to onMessage_.
 * StopListening clears this state.
 */
#include "platform/hall_qt.h"

#include <sys/socket.h>

#include <cerrno>

namespace platform {

QtHallLink::QtHallLink(std::string dir, int answerTimeoutMs)
    : dir_(std::move(dir)), answerTimeoutMs_(answerTimeoutMs) {}

QtHallLink::~QtHallLink() { StopListening(); }

bool QtHallLink::Ask(const std::string& caption, const HallFrame& frame) {
  int fd = ConnectHallEndpoint(dir_, caption);
  if (fd < 0) return false;
  const bool ok = WriteHallFrame(fd, frame);
  // A hall that takes longer than the bound to answer is slow, not gone.
  HallFrame answer;
  // The result rests on the write alone; the read only holds the caller until the echo, an error
  // or the time-out.
  if (ok) ReadHallFrame(fd, &answer, answerTimeoutMs_);
  CloseHallSocket(fd);
  return ok;
}

bool QtHallLink::Find(const std::string& caption) { return Ask(caption, {kHallPing, 0, 0}); }

bool QtHallLink::Restore(const std::string& caption) {
  return Ask(caption, {kHallSysCommand, kScRestore, 0});
}

bool QtHallLink::Minimize(const std::string& caption) {
  return Ask(caption, {kHallSysCommand, kScMinimize, 0});
}

bool QtHallLink::Post(const std::string& caption, int32_t msg) {
  int fd = ConnectHallEndpoint(dir_, caption);
  if (fd < 0) return false;
  bool ok = WriteHallFrame(fd, {msg, 0, 0});
  CloseHallSocket(fd);
  return ok;
}

bool QtHallLink::Listen(const std::string& caption,
                        std::function<void(const HallFrame&)> onMessage) {
  // The old connection goes first, so a Listen that fails leaves the link not listening at all.
  StopListening();
  int fd = ConnectHallEndpoint(dir_, caption);
  if (fd < 0) return false;
  if (!WriteHallFrame(fd, {kHallRegister, 0, 0})) {
    CloseHallSocket(fd);
    return false;
  }
  listenFd_ = fd;
  onMessage_ = std::move(onMessage);
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
  return true;
}

void QtHallLink::StopListening() {
  if (notifier_) {
    // May run inside the notifier's own signal.
    notifier_->setEnabled(false);
    notifier_.release()->deleteLater();
  }
  CloseHallSocket(listenFd_);
  listenFd_ = -1;
  pending_.clear();
}

void QtHallLink::OnReadable() {
  // Messages are handled one after another; a handler that waits with events running must not
  // see the next message inside itself.
  notifier_->setEnabled(false);
  char buf[512];
  ssize_t n;
  // Drains the socket without blocking. Stream reads ignore frame borders: of 30 pending bytes,
  // two frames are handled and 6 wait for the next read.
  do {
    n = recv(listenFd_, buf, sizeof(buf), MSG_DONTWAIT);
    if (n > 0) pending_.append(buf, static_cast<size_t>(n));
  } while (n > 0);
  // errno is judged here, before a handler can run and overwrite it. A recv of 0 means the hall
  // closed the connection.
  bool ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
  int fd = listenFd_;
  while (pending_.size() >= kHallFrameSize && listenFd_ == fd) {
    HallFrame f = DecodeHallFrame(reinterpret_cast<const uint8_t*>(pending_.data()));
    pending_.erase(0, kHallFrameSize);
    if (onMessage_) onMessage_(f);
  }
  if (listenFd_ != fd) return;  // the handler stopped or restarted listening
  // Whole frames that arrived before the end have been handled by now; a partial one is dropped.
  if (ended) {
    StopListening();
    return;
  }
  notifier_->setEnabled(true);
}

}  // namespace platform
