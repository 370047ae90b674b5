#pragma once
// The game connection: a TCP client socket with the states and events the session layer uses.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Socket {
 public:
  // Values of State(); the session layer tests only for closed and connected.
  static constexpr int kClosed = 0;
  static constexpr int kConnecting = 6;
  static constexpr int kConnected = 7;

  virtual ~Socket() = default;
  virtual int State() = 0;
  // Starts connecting; a failed attempt brings the state back to closed.
  virtual void Connect(const std::string& host, uint16_t port) = 0;
  virtual void SendData(std::span<const uint8_t> bytes) = 0;
  // Takes every byte that has arrived so far.
  virtual std::vector<uint8_t> GetData() = 0;
  // Closes this side at once (State() reads closed after it); raises no close event.
  virtual void Close() = 0;

  // Raised after bytes arrive, with the number waiting.
  std::function<void(size_t bytesTotal)> onDataArrival;
  // Raised when the connection ends without this side closing it: the peer closed or reset it,
  // the kernel gave a silent link up, or the connect failed (refused, unreachable). Never from
  // inside Connect: a connect that fails at once is raised from the event loop.
  std::function<void()> onClose;
};

}  // namespace platform
