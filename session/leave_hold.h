#pragma once
// While a hand's result is being shown, a player-left record (command 21) must wait until the
// result is over. It is kept aside rather than left at the head of the receive ring, and every
// later record is kept behind it, in order, so that a player's new seating never arrives before
// his leaving and a notice never overtakes the leave it belongs to. Only the records that cannot
// depend on the seats pass: the result (9), the login and relogin replies (18, 29), chat (19),
// the forced exit (22), the plug-in's records (44 to 46) and the tournament's (72 to 99, but
// the notice 88). Once the hold ends, the kept records go first.

#include <deque>

#include "session/record.h"

namespace session {

struct LeaveHold {
  std::deque<Record> kept;  // a player-left record and those behind it, oldest first
};

// Whether a record of this command goes on while a player-left record is kept.
bool PassesHeldLeave(uint8_t cmd);

// With a record just taken from the ring: true when it goes to the dispatcher now, false when
// it was kept aside.
bool PassOrKeepLeave(LeaveHold& hold, bool HoldLeaveMsg, const Record& message);

// Before taking from the ring: once the hold is over, hands out the oldest kept record (true),
// to be dispatched in place of one from the ring.
bool TakeKeptLeave(LeaveHold& hold, bool HoldLeaveMsg, Record& message);

}  // namespace session
