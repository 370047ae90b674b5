#pragma once
// A SOCKS5 proxy played on a fake socket: each connection's greeting is answered with "no
// authentication" (or refused), its CONNECT with success (or refused), and both are taken out of
// what the socket has sent, so that what remains is what the server gets.
#include <string>
#include <vector>

#include "tests/support/fake_socket.h"

namespace platform {

class FakeProxy {
 public:
  // Answers the handshake the client has sent on the open connection so far. A reply makes the
  // client send its next request at once; that one is answered in the same call.
  void Answer(FakeSocket& socket);

  int methodRefusals = 0;   // the next greetings are refused: no acceptable method
  bool silent = false;      // greetings are taken and never answered: the handshake stalls
  int connectRefusals = 0;  // the next CONNECTs are refused: the server refused the connection
  // The connection each greeting went out on, a closed one's too, in order.
  std::vector<int> greetings;
  // Bytes the proxy did not await: a greeting or request out of turn, a record before the proxy
  // connected the server, handshake bytes after it did (those would reach the server).
  std::vector<std::string> faults;

 private:
  enum class Stage { kGreeting, kConnect, kThrough, kRefused };
  // Takes out the first handshake request on the open connection and answers it; false when
  // there is none.
  bool AnswerOne(FakeSocket& socket);

  int connection_ = 0;  // the socket's connection the stage belongs to
  Stage stage_ = Stage::kGreeting;
};

}  // namespace platform
