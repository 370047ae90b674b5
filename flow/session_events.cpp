// The one applier of the session's table: each piece of pending work through its owner.
#include "flow/session_table.h"
#include "flow/startup.h"

namespace flow {

void Flow::Meet(session::SessionEvent e) {
  const SessionRow& row = RowOf(e);
  const auto ends = [&row](Pending p) { return row.fate[static_cast<size_t>(p)] == Fate::kEnds; };
  if (row.hand) s_.game.Interrupt(*row.hand);
  session::ApplyToQueue(st, QueueFatesOf(row), s_.hand.InGame);
  if (ends(Pending::kAttempts)) reconnection.Stop();
  if (ends(Pending::kLinkWatch)) st.EndLinkWatch();
  if (ends(Pending::kRelogin)) st.LoginMsg[session::kCmdOffset] = session::kCmdLogin;
  if (ends(Pending::kTimedReady)) s_.economyModule.EndTimedReady();
  if (ends(Pending::kHeldResults)) s_.economyModule.plugin.DropHeldResults();
  if (ends(Pending::kHeldLeave)) st.DropLeaveHold();
  if (ends(Pending::kArmedRestart)) st.restartPending = false;
  if (ends(Pending::kLeave)) leaving.EndUnderWay();
  if (ends(Pending::kDialogs) && hideExitDialogs) hideExitDialogs();
}

}  // namespace flow
