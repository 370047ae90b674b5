// A player-left record held during the hand's result no longer holds up what comes after it.
#include "session/leave_hold.h"

#include <gtest/gtest.h>

#include <vector>

namespace session {
namespace {

Record Command(uint8_t cmd) {
  Record r{};
  r[kCmdOffset] = cmd;
  return r;
}

// A receive step over a list of arrivals: one record into the dispatcher per tick.
struct Receiver {
  LeaveHold hold;
  std::vector<Record> ring;
  size_t next = 0;
  std::vector<int> dispatched;

  void Tick(bool HoldLeaveMsg) {
    Record m;
    if (TakeKeptLeave(hold, HoldLeaveMsg, m)) {
      dispatched.push_back(m[kCmdOffset]);
    } else if (next < ring.size()) {
      m = ring[next++];
      if (PassOrKeepLeave(hold, HoldLeaveMsg, m)) dispatched.push_back(m[kCmdOffset]);
    }
  }
};

TEST(LeaveHold, RecordsBehindAHeldLeaveGoOnAndTheLeaveFollowsWhenTheHoldEnds) {
  Receiver r;
  r.ring = {Command(kCmdPlayerLeft), Command(kCmdChat), Command(6)};
  for (int i = 0; i < 4; ++i) r.Tick(/*HoldLeaveMsg=*/true);
  EXPECT_EQ(r.dispatched, (std::vector<int>{kCmdChat, 6}));
  r.ring.push_back(Command(kCmdChat));
  r.Tick(false);  // the kept record goes first
  r.Tick(false);
  EXPECT_EQ(r.dispatched, (std::vector<int>{kCmdChat, 6, kCmdPlayerLeft, kCmdChat}));
}

TEST(LeaveHold, WithoutTheHoldNothingIsKept) {
  Receiver r;
  r.ring = {Command(kCmdPlayerLeft), Command(kCmdPlayerLeft)};
  r.Tick(false);
  r.Tick(false);
  EXPECT_EQ(r.dispatched, (std::vector<int>{kCmdPlayerLeft, kCmdPlayerLeft}));
  EXPECT_TRUE(r.hold.kept.empty());
}

}  // namespace
}  // namespace session
