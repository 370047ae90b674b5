#pragma once
// What a received record does to the keep-alive timer: the login reply starts it, a player
// leaving starts it when it is off, the accepted deal and the own seat's coin shortage stop it;
// the table start leaves it running.
#include <cstdint>

#include "session/record.h"
#include "session/state.h"

namespace dispatch {

enum class KeepAlive { kLeave, kStart, kStartIfStopped, kStop };

// ownSeat is the own seat bit (custom(0).seat), handDealt the hand state before the record.
KeepAlive KeepAliveAfter(const session::Record& message, uint8_t ownSeat, bool handDealt);

// Applies the change to the session's keep-alive timer; a start sets the 5-second interval.
void ApplyKeepAlive(KeepAlive change, session::State& session);

}  // namespace dispatch
