#include "tests/support/fake_proxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

enum class Request { kNone, kGreeting, kConnect };

// A handshake request by its shape: the greeting lists its methods after their count, the
// CONNECT names an IPv4 address and a port. Whatever else the client sends is for the server.
Request RequestIn(const std::vector<uint8_t>& b) {
  if (b.size() >= 3 && b[0] == 5 && b.size() == 2u + b[1]) return Request::kGreeting;
  if (b.size() == 10 && b[0] == 5 && b[1] == 1 && b[2] == 0 && b[3] == 1) return Request::kConnect;
  return Request::kNone;
}

}  // namespace

void FakeProxy::Answer(FakeSocket& socket) {
  while (AnswerOne(socket)) {
  }
}

bool FakeProxy::AnswerOne(FakeSocket& socket) {
  // The calls behind the bytes not yet taken are the last ones: earlier calls' bytes may have
  // been taken by whoever reads the records.
  size_t first = socket.sendSizes.size();
  size_t covered = 0;
  while (first > 0 && covered < socket.sent.size()) covered += socket.sendSizes[--first];
  if (covered != socket.sent.size()) return false;

  size_t offset = 0;
  for (size_t i = first; i < socket.sendSizes.size(); offset += socket.sendSizes[i], ++i) {
    const int on = i < socket.sendConnections.size() ? socket.sendConnections[i] : 0;
    const bool open = socket.state == FakeSocket::kConnected && on == socket.connectCount;
    if (open && on != connection_) {
      connection_ = on;
      stage_ = Stage::kGreeting;
    }
    const auto begin = socket.sent.begin() + static_cast<long>(offset);
    const std::vector<uint8_t> bytes(begin, begin + static_cast<long>(socket.sendSizes[i]));
    const Request request = RequestIn(bytes);
    // What goes to the server: on an older connection the reader's to judge, on the open one
    // once the proxy has connected the server.
    if (request == Request::kNone && (!open || stage_ == Stage::kThrough)) continue;

    socket.sent.erase(begin, begin + static_cast<long>(bytes.size()));
    socket.sendSizes.erase(socket.sendSizes.begin() + static_cast<long>(i));
    if (i < socket.sendConnections.size())
      socket.sendConnections.erase(socket.sendConnections.begin() + static_cast<long>(i));
    if (request == Request::kGreeting) greetings.push_back(on);
    if (!open || silent) return true;  // a closed connection's handshake, or a silent proxy

    std::vector<uint8_t> reply;
    if (stage_ == Stage::kGreeting && request == Request::kGreeting) {
      const bool refuse = methodRefusals > 0;
      if (refuse) --methodRefusals;
      reply = {5, static_cast<uint8_t>(refuse ? 0xFF : 0)};
      stage_ = refuse ? Stage::kRefused : Stage::kConnect;
    } else if (stage_ == Stage::kConnect && request == Request::kConnect) {
      const bool refuse = connectRefusals > 0;
      if (refuse) --connectRefusals;
      reply = {5, static_cast<uint8_t>(refuse ? 5 : 0), 0, 1, 0, 0, 0, 0, 0, 0};
      stage_ = refuse ? Stage::kRefused : Stage::kThrough;
    } else {
      static const char* const awaited[] = {"the greeting", "the CONNECT", "records for the server",
                                            "nothing (refused)"};
      const char* const sent[] = {"bytes for the server", "a greeting", "a CONNECT"};
      faults.push_back(std::string(sent[static_cast<int>(request)]) + " on connection " +
                       std::to_string(on) + " where the proxy awaited " +
                       awaited[static_cast<int>(stage_)]);
      return true;
    }
    socket.Deliver(reply);
    return true;
  }
  return false;
}

}  // namespace platform
