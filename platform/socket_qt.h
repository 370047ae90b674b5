#pragma once
// The game socket over QTcpSocket.
#include <QTcpSocket>

#include "platform/socket.h"

namespace platform {

class QtSocket : public Socket {
 public:
  // A link that stops carrying packets (a network changed, a router restarted, a NAT forgot the
  // connection) sends no FIN or RST: the socket stays connected, and during a hand the client
  // sends nothing for minutes, or once it sends, the kernel retries for about 15 minutes. The
  // kernel's own watch finds it lost instead: keep-alive probes on an idle link, and a bound on
  // how long data or probes may go unacknowledged. Idle, the link is lost at most one probe
  // after kUnackedMs of silence; written to just before that, kUnackedMs after the write: both
  // within kLostWithinMs. The close event follows, as for any loss.
  static constexpr int kIdleSeconds = 5;   // silence before the first probe
  static constexpr int kProbeSeconds = 2;  // between probes
  static constexpr int kProbes = 4;        // unanswered, they end the link where kUnackedMs is not
  static constexpr int kUnackedMs = 12000;
  static constexpr int kLostWithinMs = 30000;
  static_assert(2 * kUnackedMs + kProbeSeconds * 1000 <= kLostWithinMs);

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
