#pragma once
// The whole client on a fake socket, hall, shell, sound and clock, logged in and seated with
// three other players: records go in through the socket and come out of it, every timer runs
// on the fake clock.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "dispatch/records.h"
#include "hand/records.h"
#include "session/records.h"
#include "tests/app/client_fakes.h"

namespace dispatch_test {

constexpr uint8_t kOwnSeat = 4;  // seen from it: 8 sits at seat 1, 1 opposite, 2 at seat 3
constexpr session::SessionTagBytes kTag = {0x5A, 0xA5};
constexpr const char* kLine =
    "player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$0$0$3$/tmp/hall$";

inline session::Record Tagged(session::Record r) {
  session::WriteTag(r, kTag);
  return r;
}

class SeatedClient : public ::testing::Test, public app_test::ClientFakes {
 public:
  SeatedClient() : client(Options()) {
    client.tableCalls->screenSize = [] { return QSize(1280, 1024); };
  }
  // Starts from the hall's command line, answers the login and seats four players.
  void SitDown() {
    std::string line = kLine;
    char program[] = "luodui";
    char* argv[] = {program, line.data(), nullptr};
    ASSERT_TRUE(client.Start(2, argv));
    clock.Advance(300);
    socket.Deliver(Tagged(dispatch::WriteLoginReply({20, 1, ""})));
    const uint8_t seats[] = {kOwnSeat, 8, 1, 2};
    const char* accounts[] = {"player1", "bot1", "bot2", "bot3"};
    for (int i = 0; i < 4; ++i) {
      socket.Deliver(Tagged(
          dispatch::WritePlayerInfo({kOwnSeat, seats[i], accounts[i], "m1", 1, 1000, accounts[i], "1"})));
    }
    clock.Advance(1000);
    ASSERT_TRUE(client.session.LoggedIn);
    Sent();
  }
  // A full deal of the notation's first 27 cards for the own seat.
  static session::Record DealOf(std::string_view notation, int level = 2, uint8_t seat = kOwnSeat) {
    return Tagged(app_test::DealRecordOf(notation, level, seat));
  }
  // Delivers a record and lets the main loop take it (and run its animations).
  void Receive(const session::Record& r, uint32_t ms = 200) {
    socket.Deliver(r);
    clock.Advance(ms);
  }
  // The records the client has sent since the last call, one per 272 bytes.
  std::vector<session::Record> Sent() {
    std::vector<session::Record> out;
    for (; taken_ + session::kRecordSize <= socket.sent.size(); taken_ += session::kRecordSize) {
      session::Record r;
      std::copy_n(socket.sent.begin() + static_cast<long>(taken_), session::kRecordSize, r.begin());
      if (r[session::kCmdOffset] != session::kCmdKeepAlive) out.push_back(r);
    }
    return out;
  }

  app::Client client;

 private:
  size_t taken_ = 0;
};

}  // namespace dispatch_test
