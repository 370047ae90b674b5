#pragma once
// A socket for tests: connects when told, records what is sent, delivers bytes on demand.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/socket.h"

namespace platform {

class FakeSocket : public Socket {
 public:
  int State() override { return state; }
  void Connect(const std::string& host, uint16_t port) override;
  void SendData(std::span<const uint8_t> bytes) override;
  std::vector<uint8_t> GetData() override;
  void Close() override;

  // Puts bytes into the socket and raises the data event.
  void Deliver(std::span<const uint8_t> bytes);
  // The peer closes: state closed, close event raised.
  void PeerClose();
  // The connect under way fails (refused, unreachable): state closed, close event raised.
  void ConnectFails() { PeerClose(); }

  int state = kClosed;
  // When set, Connect succeeds at once; otherwise the test moves the state itself.
  bool connectAtOnce = true;
  std::string host;
  uint16_t port = 0;
  int connectCount = 0;
  int closeCount = 0;
  std::vector<uint8_t> sent;      // every byte sent, in order
  std::vector<size_t> sendSizes;  // the size of each SendData call
  // For each SendData call: the connection it went out on (connectCount), 0 while not connected.
  std::vector<int> sendConnections;
  std::vector<uint8_t> pending;  // arrived, not yet taken
  // The test's look at the client's calls as they happen: a connect, each send, a close of the
  // client's own (not the peer's).
  std::function<void()> onConnect;
  std::function<void(std::span<const uint8_t>)> onSend;
  std::function<void()> onClientClose;
};

}  // namespace platform
