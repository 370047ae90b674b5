#pragma once
// While a hand's result is being shown, a player-left record (command 21) must wait until the
// result is over. It is kept aside rather than left at the head of the receive ring, and every
// later record is kept behind it, in order, so that a player's new seating never arrives before
// his leaving and a notice never overtakes the leave it belongs to. Only the records that cannot
// depend on the seats pass: the result (9), the login and relogin replies (18, 29), chat (19),
// the forced exit (22), the plug-in's records (44 to 46) and the tournament's (72 to 99, but
// the notice 88). Once the hold ends, the kept records go first.
//
// The hold ends when the result is shown, and also when the result can no longer come: a deal
// or a table start arrives behind a kept record, or records have been kept for
// kLeaveHoldLimitMs. No more records are kept than the receive ring holds.

#include <cstdint>
#include <deque>

#include "session/record.h"
#include "session/ring.h"

namespace session {

// Longer than any result screen, the props plug-in's round included.
constexpr uint32_t kLeaveHoldLimitMs = 30000;
constexpr size_t kMaxKept = kRingSize / kRecordSize;

struct LeaveHold {
  std::deque<Record> kept;   // a player-left record and those behind it, oldest first
  uint32_t keptSinceMs = 0;  // when the oldest kept record was kept
};

// Whether a record of this command goes on while a player-left record is kept.
bool PassesHeldLeave(uint8_t cmd);

// Whether the hold must end before this record, just taken from the ring, or at nowMs: records
// are kept, and the record is a deal or a table start, or the limit has passed.
bool LeaveHoldOver(const LeaveHold& hold, const Record* message, uint32_t nowMs);

enum class Arrival { kDispatch, kKept, kTooMany };

// With a record just taken from the ring at nowMs: whether it goes to the dispatcher now, was
// kept aside, or would pass the bound (nothing kept).
Arrival PassOrKeepLeave(LeaveHold& hold, bool HoldLeaveMsg, const Record& message, uint32_t nowMs);

// Before taking from the ring: once the hold is over, hands out the oldest kept record (true),
// to be dispatched in place of one from the ring.
bool TakeKeptLeave(LeaveHold& hold, bool HoldLeaveMsg, Record& message);

}  // namespace session
