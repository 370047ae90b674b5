#pragma once
// The game socket over QTcpSocket.
#include <QTcpSocket>

#include "platform/socket.h"

namespace platform {

class QtSocket : public Socket {
 public:
  QtSocket();
  ~QtSocket() override;
  QtSocket(const QtSocket&) = delete;
  QtSocket& operator=(const QtSocket&) = delete;

  int State() override;
  void Connect(const std::string& host, uint16_t port) override;
  // Queues the bytes; they leave on the next event-loop pass, or at Close.
  void SendData(std::span<const uint8_t> bytes) override;
  std::vector<uint8_t> GetData() override;
  void Close() override;

 private:
  QTcpSocket socket_;
  bool closingHere_ = false;
};

}  // namespace platform
