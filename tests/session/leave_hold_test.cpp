// A player-left record held during the hand's result, and what waits behind it.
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

  // Kept records come first: the ring is read only when the hold releases nothing. A record that
  // gets kept uses up its tick without being dispatched.
  void Tick(bool HoldLeaveMsg) {
    Record m;
    if (TakeKeptLeave(hold, HoldLeaveMsg, m)) {
      dispatched.push_back(m[kCmdOffset]);
    } else if (next < ring.size()) {
      m = ring[next++];
      // The arrival time is 0 throughout, as the tests using Receiver do not depend on the time
      // limit.
      if (PassOrKeepLeave(hold, HoldLeaveMsg, m, 0) == Arrival::kDispatch)
        dispatched.push_back(m[kCmdOffset]);
    }
  }
};

TEST(LeaveHold, OnlyThePassListGoesOnBehindAHeldLeave) {
  std::vector<int> passing;
  // An int counter reaches 256 and ends the loop; a uint8_t would wrap to 0. The numbers are
  // collected in ascending order, which the comparison with expected relies on.
  for (int cmd = 0; cmd < 256; ++cmd) {
    if (PassesHeldLeave(static_cast<uint8_t>(cmd))) passing.push_back(cmd);
  }
  std::vector<int> expected = {9, 18, 19, 22, 29, 44, 45, 46};
  for (int cmd = 72; cmd <= 99; ++cmd) {
    if (cmd != 88) expected.push_back(cmd);
  }
  EXPECT_EQ(passing, expected);
}

TEST(LeaveHold, RecordsBehindAHeldLeaveWaitInOrderAndTheLeaveGoesFirstWhenTheHoldEnds) {
  Receiver r;
  // A seat's new player (20) and a notice (88) must not overtake the leave; the result (9),
  // chat (19) and a tournament record (75) go on.
  r.ring = {Command(6),  Command(kCmdPlayerLeft), Command(20),
            Command(9),  Command(kCmdChat),       Command(88),
            Command(75), Command(kCmdPlayerLeft)};
  // Eight arrivals take eight ticks, and the two spare ones show that nothing kept slips out while
  // the hold lasts. The 6 passes because no leave is kept yet when it arrives.
  for (int i = 0; i < 10; ++i) r.Tick(/*HoldLeaveMsg=*/true);
  EXPECT_EQ(r.dispatched, (std::vector<int>{6, 9, kCmdChat, 75}));
  r.ring.push_back(Command(23));
  // Five ticks give five records: the four kept ones in arrival order, then 23, which had to wait
  // in the ring until they were gone.
  for (int i = 0; i < 5; ++i) r.Tick(false);
  EXPECT_EQ(r.dispatched,
            (std::vector<int>{6, 9, kCmdChat, 75, kCmdPlayerLeft, 20, 88, kCmdPlayerLeft, 23}));
  EXPECT_TRUE(r.hold.kept.empty());
}

// 20, 88 and 23 are not on the pass list, yet they go on, since that list matters only once a
// leave is kept.
TEST(LeaveHold, WithNothingKeptTheHoldKeepsOnlyPlayerLeftRecords) {
  Receiver r;
  r.ring = {Command(20), Command(88), Command(23)};
  for (int i = 0; i < 3; ++i) r.Tick(true);
  EXPECT_EQ(r.dispatched, (std::vector<int>{20, 88, 23}));
}

TEST(LeaveHold, WithoutTheHoldNothingIsKept) {
  Receiver r;
  r.ring = {Command(kCmdPlayerLeft), Command(kCmdPlayerLeft)};
  r.Tick(false);
  r.Tick(false);
  EXPECT_EQ(r.dispatched, (std::vector<int>{kCmdPlayerLeft, kCmdPlayerLeft}));
  EXPECT_TRUE(r.hold.kept.empty());
}

Record SeatState(uint8_t kind) {
  Record r = Command(16);
  r[15] = kind;
  return r;
}

// Each case asks LeaveHoldOver about a fresh hold, given the next record, or null for none, and
// the time.
TEST(LeaveHold, TheHoldEndsWhenTheResultCanNoLongerCome) {
  const Record deal = Command(1), start = SeatState(0), shortage = SeatState(3),
               ready = Command(23);
  constexpr uint32_t kKept = 1000;
  struct Case {
    const char* what;
    bool anyKept;
    const Record* next;
    uint32_t now;
    bool over;
  } cases[] = {
      {"a deal behind a kept record", true, &deal, kKept, true},
      {"a table start behind a kept record", true, &start, kKept, true},
      {"a coin shortage", true, &shortage, kKept, false},
      {"a player ready", true, &ready, kKept, false},
      {"just before the limit", true, nullptr, kKept + kLeaveHoldLimitMs - 1, false},
      {"at the limit", true, nullptr, kKept + kLeaveHoldLimitMs, true},
      {"a deal with nothing kept: the dispatcher's", false, &deal, kKept, false},
      {"nothing kept, long after", false, nullptr, kKept + 2 * kLeaveHoldLimitMs, false},
  };
  for (const Case& c : cases) {
    LeaveHold hold;
    if (c.anyKept) {
      ASSERT_EQ(PassOrKeepLeave(hold, true, Command(kCmdPlayerLeft), kKept), Arrival::kKept);
      // A second record kept 500 ms later must not extend the hold: the limit case expects its end
      // at kKept + kLeaveHoldLimitMs, counted from the first.
      ASSERT_EQ(PassOrKeepLeave(hold, true, Command(20), kKept + 500), Arrival::kKept);
    }
    EXPECT_EQ(LeaveHoldOver(hold, c.next, c.now), c.over) << c.what;
  }
}

TEST(LeaveHold, NoMoreAreKeptThanTheReceiveRingHolds) {
  LeaveHold hold;
  EXPECT_EQ(PassOrKeepLeave(hold, true, Command(kCmdPlayerLeft), 0), Arrival::kKept);
  while (hold.kept.size() < kMaxKept) {
    // ASSERT leaves the test if a record is not kept; with EXPECT the loop would never end,
    // because the size would stop growing.
    ASSERT_EQ(PassOrKeepLeave(hold, true, Command(20), 0), Arrival::kKept);
  }
  EXPECT_EQ(kMaxKept, 512u);
  // A full hold refuses the record and stays at 512, while chat, being on the pass list, still
  // goes on because it needs no room.
  EXPECT_EQ(PassOrKeepLeave(hold, true, Command(20), 0), Arrival::kTooMany);
  EXPECT_EQ(PassOrKeepLeave(hold, true, Command(kCmdChat), 0), Arrival::kDispatch);
  EXPECT_EQ(hold.kept.size(), kMaxKept);
}

}  // namespace
}  // namespace session
