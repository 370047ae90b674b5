#include "platform/socket_qt.h"

namespace platform {

QtSocket::QtSocket() {
  QObject::connect(&socket_, &QTcpSocket::connected, [this] {
    // Records are small and each one matters at once.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  });
  QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
    if (onDataArrival) onDataArrival(static_cast<size_t>(socket_.bytesAvailable()));
  });
  QObject::connect(&socket_, &QTcpSocket::disconnected, [this] {
    if (!closingHere_ && onClose) onClose();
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
  closingHere_ = true;
  socket_.flush();
  socket_.abort();
  closingHere_ = false;
}

}  // namespace platform
