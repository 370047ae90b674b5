/*
 * Keeps the connection's state and bytes in plain fields and runs the callbacks inside the call
 * that causes them. The fields change before a callback runs, so one that reads the socket sees
 * the new state.
 */
#include "tests/support/fake_socket.h"

namespace platform {

void FakeSocket::Connect(const std::string& h, uint16_t p) {
  host = h;
  port = p;
  ++connectCount;
  // Bytes of the previous connection not yet taken are lost.
  pending.clear();
  state = connectAtOnce ? kConnected : kConnecting;
  if (onConnect) onConnect();
}

void FakeSocket::SendData(std::span<const uint8_t> bytes) {
  sent.insert(sent.end(), bytes.begin(), bytes.end());
  sendSizes.push_back(bytes.size());
  sendConnections.push_back(state == kConnected ? connectCount : 0);
  if (onSend) onSend(bytes);
}

std::vector<uint8_t> FakeSocket::GetData() {
  std::vector<uint8_t> out;
  out.swap(pending);
  return out;
}

void FakeSocket::Close() {
  ++closeCount;
  state = kClosed;
  if (onClientClose) onClientClose();
}

void FakeSocket::Deliver(std::span<const uint8_t> bytes) {
  pending.insert(pending.end(), bytes.begin(), bytes.end());
  // The size covers all untaken bytes: 3 left over and 5 delivered give 8.
  if (onDataArrival) onDataArrival(pending.size());
}

void FakeSocket::PeerClose() {
  state = kClosed;
  if (onClose) onClose();
}

}  // namespace platform
