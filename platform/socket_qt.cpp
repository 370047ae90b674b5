#include "platform/socket_qt.h"

#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace platform {
namespace {

// TCP_RTO_MAX_MS, which Debian 12's headers do not name yet.
constexpr int kTcpRtoMaxMs = 44;

void WatchLink(qintptr fd) {
  const auto set = [fd](int level, int name, int value) {
    setsockopt(static_cast<int>(fd), level, name, &value, sizeof value);
  };
  set(SOL_SOCKET, SO_KEEPALIVE, 1);
  set(IPPROTO_TCP, TCP_KEEPIDLE, QtSocket::kIdleSeconds);
  set(IPPROTO_TCP, TCP_KEEPINTVL, QtSocket::kProbeSeconds);
  set(IPPROTO_TCP, TCP_KEEPCNT, QtSocket::kProbes);
  set(IPPROTO_TCP, TCP_USER_TIMEOUT, QtSocket::kUnackedMs);
  // Linux 6.15 and later; an older kernel refuses it and backs off as before.
  set(IPPROTO_TCP, kTcpRtoMaxMs, QtSocket::kRetryCapMs);
}

}  // namespace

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
