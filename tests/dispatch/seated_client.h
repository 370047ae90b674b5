#pragma once
// The whole client on fakes, logged in and seated with three other players: records go in
// through the socket and come out of it, every timer runs on the fake clock.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "hand/records.h"
#include "tests/app/client_fixture.h"

namespace dispatch_test {

using app::testing::kOwnSeat;  // seen from it: 8 sits at seat 1, 1 opposite, 2 at seat 3
using app::testing::Tagged;

class SeatedClient : public app::testing::WholeClient {
 public:
  void SetUp() override { ASSERT_TRUE(SitDown()); }

  // A full deal of the notation's first 27 cards for a seat.
  static session::Record DealOf(std::string_view notation, int level = 2, uint8_t seat = kOwnSeat) {
    return app::testing::DealRecordOf(notation, level, seat);
  }
  // Delivers a record and lets the main loop take it (and run its animations).
  void Receive(const session::Record& r, uint32_t ms = 200) {
    socket.Deliver(r);
    clock.Advance(ms);
  }
  // What the client has sent since the last call, keep-alives left out.
  std::vector<session::Record> SentRecords() {
    std::vector<session::Record> out;
    for (const session::Record& r : Sent()) {
      if (r[session::kCmdOffset] != session::kCmdKeepAlive) out.push_back(r);
    }
    return out;
  }
};

}  // namespace dispatch_test
