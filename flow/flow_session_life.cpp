/*
 * Passes table::SessionLife's calls on to the transport, the hall window or the leave.
 */
#include "flow/flow.h"

namespace flow {

platform::Clock& Flow::Clock() { return transport.clock(); }
void Flow::CloseSocket() { transport.socket().Close(); }

void Flow::PostHallMessage(int msg) { hallWindow.PostHallMessage(msg); }
void Flow::MinimizeHallWindow() { hallWindow.MinimizeHallWindow(); }
void Flow::RestoreHallWindow() { hallWindow.RestoreHallWindow(); }

void Flow::LeaveTable() { leaving.LeaveTable(); }
void Flow::ResetGameClient() { leaving.ResetGameClient(); }
// Uses the same cause as the game-over dialog's OK, so both run the same steps.
void Flow::LeaveForHall() { leaving.Leave(LeaveCause::kOtherExitOk); }

bool Flow::Ended() const { return ended; }

}  // namespace flow
