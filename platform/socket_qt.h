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
  // how long data or probes may go unacknowledged; the close event follows, as for any loss.
  // A short silence (a Wi-Fi roam, a handover, a busy router) must pass with nothing lost: a
  // record written into it is retried until the link carries again, and the bound must reach
  // that retry. Where the kernel takes it, the retries' backoff is capped, so that the record
  // arrives within the cap of the silence's end.
  static constexpr int kIdleSeconds = 5;    // silence before the first probe
  static constexpr int kProbeSeconds = 1;   // between probes
  static constexpr int kUnackedMs = 28500;  // unacknowledged data, or probes since the last reply
  // The probes' own count, where the bound above is not taken: about the same end.
  static constexpr int kProbes = (kUnackedMs / 1000 - kIdleSeconds) / kProbeSeconds + 1;
  static constexpr int kRetryCapMs = 2000;  // the longest wait between two retries
  static constexpr int kSilencePassesMs = 15000;
  static constexpr int kLostWithinMs = 30000;
  // Idle, the link is lost at the first probe past the bound, counted from the last packet
  // received; written to, the bound after the first record it did not carry.
  static_assert(kUnackedMs + kProbeSeconds * 1000 < kLostWithinMs);
  static_assert((kIdleSeconds + kProbes * kProbeSeconds) * 1000 < kLostWithinMs);
  // Without the cap a record written into a silence is retried 1, 3, 7, ... 127 times the
  // kernel's first wait after the write (200 ms at least, more on a slower link): the last retry
  // before the silence's end may come just before it, and the next twice as far out. For a record
  // written 1 s into a 15 s silence, that next retry comes at most 127/63 of 14 s after the write
  // (28.2 s), which the bound must reach.
  static_assert(kUnackedMs * 63 >= (kSilencePassesMs - 1000) * 127);
  static_assert(kSilencePassesMs + kRetryCapMs < kUnackedMs);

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

  // The kernel's watch above, set on the connection `fd` once it stands. A refusal is said in the
  // log once per option and socket, but the cap's on a kernel that predates it, which is expected.
  void WatchLink(qintptr fd);

 private:
  QTcpSocket socket_;
  bool closingHere_ = false;
  // Each connect and close counts one up: a failure told late may belong to an older connect.
  uint64_t connection_ = 0;
  bool stood_ = false;         // this connect has stood
  unsigned refusalsTold_ = 0;  // the options of the watch whose refusal the log has, by bit
};

}  // namespace platform
