#include "platform/socket_qt.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QTimer>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace platform {
namespace {

// TCP_RTO_MAX_MS (Linux 6.15), which Debian 12's headers do not name.
constexpr int kTcpRtoMaxMs = 44;

}  // namespace

void QtSocket::WatchLink(qintptr fd) {
  const struct {
    int level, name, value;
    const char* text;
  } options[] = {
      {SOL_SOCKET, SO_KEEPALIVE, 1, "SO_KEEPALIVE"},
      {IPPROTO_TCP, TCP_KEEPIDLE, kIdleSeconds, "TCP_KEEPIDLE"},
      {IPPROTO_TCP, TCP_KEEPINTVL, kProbeSeconds, "TCP_KEEPINTVL"},
      {IPPROTO_TCP, TCP_KEEPCNT, kProbes, "TCP_KEEPCNT"},
      {IPPROTO_TCP, TCP_USER_TIMEOUT, kUnackedMs, "TCP_USER_TIMEOUT"},
      {IPPROTO_TCP, kTcpRtoMaxMs, kRetryCapMs, "TCP_RTO_MAX_MS"},
  };
  static_assert(std::size(options) <= sizeof refusalsTold_ * 8);
  for (size_t i = 0; i < std::size(options); ++i) {
    const auto& o = options[i];
    if (setsockopt(static_cast<int>(fd), o.level, o.name, &o.value, sizeof o.value) == 0) continue;
    // A kernel before 6.15 (Debian 12's 6.1) knows no cap and keeps its own backoff.
    if (o.name == kTcpRtoMaxMs && errno == ENOPROTOOPT) continue;
    const unsigned bit = 1u << i;
    if (refusalsTold_ & bit) continue;
    refusalsTold_ |= bit;
    qWarning("game socket: the kernel refused %s (%s); the link is not watched as set", o.text,
             std::strerror(errno));
  }
}

QtSocket::QtSocket() {
  QObject::connect(&socket_, &QTcpSocket::connected, [this] {
    stood_ = true;
    // Records are small and each one matters at once.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    WatchLink(socket_.socketDescriptor());
  });
  QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
    if (onDataArrival) onDataArrival(static_cast<size_t>(socket_.bytesAvailable()));
  });
  QObject::connect(&socket_, &QTcpSocket::disconnected, [this] {
    if (!closingHere_ && onClose) onClose();
  });
  // A connect that never stood has no disconnected signal: its error ends it, told from the event
  // loop, so that a connect failing at once is told after Connect returns.
  QObject::connect(&socket_, &QAbstractSocket::errorOccurred, [this] {
    if (stood_) return;  // the disconnected signal tells
    QTimer::singleShot(0, &socket_, [this, connection = connection_] {
      if (connection == connection_ && State() == kClosed && onClose) onClose();
    });
  });
}

QtSocket::~QtSocket() {
  closingHere_ = true;
  socket_.abort();
}

int QtSocket::State() {
  switch (socket_.state()) {
    case QAbstractSocket::ConnectedState:
      return kConnected;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
      return kConnecting;
    default:
      return kClosed;
  }
}

void QtSocket::Connect(const std::string& host, uint16_t port) {
  if (socket_.state() != QAbstractSocket::UnconnectedState) Close();
  ++connection_;
  stood_ = false;
  socket_.connectToHost(QString::fromStdString(host), port);
}

void QtSocket::SendData(std::span<const uint8_t> bytes) {
  socket_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

std::vector<uint8_t> QtSocket::GetData() {
  const QByteArray all = socket_.readAll();
  return std::vector<uint8_t>(all.begin(), all.end());
}

void QtSocket::Close() {
  ++connection_;
  closingHere_ = true;
  socket_.flush();
  socket_.abort();
  closingHere_ = false;
}

}  // namespace platform
