// The one applier of the session's table: each piece of pending work through its owner.
#include "flow/session_table.h"
#include "flow/startup.h"
#include "session/send_queue.h"

namespace flow {

// Applies the event's row: the hand is interrupted first, then the queued records meet their
// fates, then the pieces marked kEnds are ended one by one. Some columns, such as kTable and
// kUnansweredReady, get no action in this method.
void Flow::Meet(session::SessionEvent e) {
  const SessionRow& row = RowOf(e);
  const auto fate = [&row](Pending p) { return row.fate[static_cast<size_t>(p)]; };
  const auto ends = [&fate](Pending p) { return fate(p) == Fate::kEnds; };
  economy::PluginBridge& plugin = s_.economyModule.plugin;
  if (row.hand) s_.game.Interrupt(*row.hand);
  session::ApplyToQueue(st, QueueFatesOf(row), s_.hand.InGame);
  if (ends(Pending::kLink)) {
    st.DropLogin();
    st.EndLinkWatch();
    // Hangs on the link's fate, not on kAttemptSeries: kReloginAccepted ends the series but keeps
    // the link, so its attempts are not stopped here.
    reconnection.Stop();
  }
  if (ends(Pending::kOnline)) st.GoneOffline();
  if (ends(Pending::kProxyConnect)) {
    // An event that comes with a new connection must be met before the connect starts, as
    // ReconnectServer does with kAttempt; otherwise this would end the new proxy connect.
    transport.EndProxyConnect();
    CloseBox(proxyBox_);
  }
  // ReconnectServer turns this same record into a relogin, so a fresh login needs its command put
  // back.
  if (ends(Pending::kRelogin)) st.LoginMsg[session::kCmdOffset] = session::kCmdLogin;
  if (ends(Pending::kTimedReady)) s_.economyModule.EndTimedReady();
  if (ends(Pending::kPluginRound)) {
    plugin.DropChestRound();
    plugin.DropHeldResults();
  }
  if (ends(Pending::kHeldRecords)) {
    st.DropLeaveHold();
    st.DropHeldPropRecords();
  } else if (fate(Pending::kHeldRecords) == Fate::kGoesOut) {
    st.EndLeaveHold();  // what was kept goes first
    session::ReleaseHeldPropRecords(st, s_);
  }
  if (ends(Pending::kArmedRestart)) st.restartPending = false;
  if (ends(Pending::kLeave)) leaving.EndUnderWay();
  if (ends(Pending::kLoginWatch)) st.EndLoginWatch();
  if (ends(Pending::kFailureAnswer)) CloseBox(failureBox_);
  if (ends(Pending::kDialogs) && closeExitDialogs) closeExitDialogs();
  if (ends(Pending::kOtherExitAnswer) && endOtherExitAnswer) endOtherExitAnswer();
}

}  // namespace flow
