#pragma once
// While a hand's result is being shown, a player-left record (command 21) must wait until the
// result is over. It is kept aside rather than left at the head of the receive ring, so the
// records behind it still reach the dispatcher; once the hold ends, the kept ones go first.

#include <deque>

#include "session/record.h"

namespace session {

struct LeaveHold {
  std::deque<Record> kept;  // oldest first
};

// With a record just taken from the ring: true when it goes to the dispatcher now, false when
// it was kept aside.
bool PassOrKeepLeave(LeaveHold& hold, bool HoldLeaveMsg, const Record& message);

// Before taking from the ring: once the hold is over, hands out the oldest kept record (true),
// to be dispatched in place of one from the ring.
bool TakeKeptLeave(LeaveHold& hold, bool HoldLeaveMsg, Record& message);

}  // namespace session
