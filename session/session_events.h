#pragma once
// The events of a session that meet its pending work; what an event does to a piece of it is a
// session::Fate (session/fate.h). The table of which (flow/session_table.h) and its one applier
// (flow::Flow::Meet) sit above the windows; the events are named here so that the dispatcher and
// the table's handlers, below the flow, can raise them.
#include <cstddef>
#include <cstdint>

namespace session {

enum class SessionEvent : uint8_t {
  kLinkLost,         // the main loop found the link of an accepted login down
  kAttempt,          // a reconnection attempt: the socket closed and opened again for a relogin
  kReloginAccepted,  // the link is back in the same session
  kReloginRefused,   // the program ends
  kGivenUp,          // the reconnection's last attempt failed: the game-over dialog
  kHallReconnect,    // the hall's 22: a fresh connection and login
  // The table left: a leave (the exit dialog's confirm, the game-over dialog's OK, the hall's
  // 1024 or its 771 with no hand running) or the client reset on its own (the start button's
  // armed restart, the login time-out's answer).
  kLeave,
  kKick,        // a forced exit or the own seat out of coins: the game-over dialog shown
  kLoginReply,  // the server answered a fresh login
  kLoginLost,   // a fresh login's connection ended before its answer: the player is told
  kNextDeal,    // a deal taken: a new hand
  kCount,
};
constexpr size_t kSessionEventCount = static_cast<size_t>(SessionEvent::kCount);

}  // namespace session
