// The one applier of the session's table: each piece of pending work through its owner.
#include "flow/session_table.h"
#include "flow/startup.h"
#include "session/send_queue.h"

namespace flow {

void Flow::Meet(session::SessionEvent e) {
  const SessionRow& row = RowOf(e);
  const auto fate = [&row](Pending p) { return row.fate[static_cast<size_t>(p)]; };
  const auto ends = [&fate](Pending p) { return fate(p) == Fate::kEnds; };
  economy::PluginBridge& plugin = s_.economyModule.plugin;
  if (row.hand) s_.game.Interrupt(*row.hand);
  session::ApplyToQueue(st, QueueFatesOf(row), s_.hand.InGame);
  if (ends(Pending::kLoginDue)) st.DropLogin();
  if (ends(Pending::kProxyConnect)) transport.EndProxyConnect();
  if (ends(Pending::kAttempts)) reconnection.Stop();
  if (ends(Pending::kLinkWatch)) st.EndLinkWatch();
  if (ends(Pending::kRelogin)) st.LoginMsg[session::kCmdOffset] = session::kCmdLogin;
  if (ends(Pending::kTimedReady)) s_.economyModule.EndTimedReady();
  if (ends(Pending::kHeldResults)) plugin.DropHeldResults();
  if (ends(Pending::kHeldLeave)) st.DropLeaveHold();
  if (fate(Pending::kHeldLeave) == Fate::kGoesOut) st.EndLeaveHold();
  if (ends(Pending::kHeldPropRecords)) st.DropHeldPropRecords();
  if (fate(Pending::kHeldPropRecords) == Fate::kGoesOut) session::ReleaseHeldPropRecords(st, s_);
  if (ends(Pending::kChestRound)) plugin.DropChestRound();
  if (ends(Pending::kArmedRestart)) st.restartPending = false;
  if (ends(Pending::kLeave)) leaving.EndUnderWay();
  if (ends(Pending::kFailureAnswer)) failureAnswerDue_ = false;
  if (ends(Pending::kDialogs) && closeExitDialogs) closeExitDialogs();
}

}  // namespace flow
