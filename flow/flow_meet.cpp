// The one applier of the session's table: each piece of pending work through its owner.
#include "flow/flow.h"
#include "flow/session_table.h"
#include "session/send_queue.h"

namespace flow {

void Flow::Meet(session::SessionEvent e) {
  const SessionRow& row = RowOf(e);
  if (row.hand) s_.game.Interrupt(*row.hand);
  for (size_t p = 0; p < kPendingCount; ++p) Apply(static_cast<Pending>(p), row);
}

// A switch without a default: a piece without its effect does not build (-Werror=switch).
void Flow::Apply(Pending p, const SessionRow& row) {
  const Fate fate = row.FateOf(p);
  const bool ends = fate == Fate::kEnds;
  economy::PluginBridge& plugin = s_.economyModule.plugin;
  switch (p) {
    case Pending::kQueuedMoves:
      // Every kind of the queue at once: its records keep their order.
      session::ApplyToQueue(st, QueueFatesOf(row), s_.hand.InGame);
      return;
    case Pending::kQueuedOther:
      return;  // with the moves
    case Pending::kLink:
      if (!ends) return;
      st.DropLogin();
      st.EndLinkWatch();
      reconnection.Stop();
      return;
    case Pending::kOnline:
      if (ends) st.GoneOffline();
      return;
    case Pending::kTable:
      if (ends) st.TableOver();
      return;
    case Pending::kProxyConnect:
      if (!ends) return;
      transport.EndProxyConnect();
      CloseBox(proxyBox_);
      return;
    case Pending::kRelogin:
      if (ends) st.ForgetRelogin();
      return;
    case Pending::kAttemptSeries:
      if (ends) reconnection.EndSeries();
      return;
    case Pending::kTimedReady:
      if (ends) s_.economyModule.EndTimedReady();
      return;
    case Pending::kUnansweredReady:
      if (ends) {
        st.EndReadyWait();
      } else if (fate == Fate::kGoesOut) {
        session::SendReadyAgain(st, transport.clock().TickMs());  // once nothing answered it
      }
      return;
    case Pending::kPluginRound:
      if (!ends) return;
      plugin.DropChestRound();
      plugin.DropHeldResults();
      return;
    case Pending::kHeldRecords:
      if (ends) {
        st.DropLeaveHold();
        st.DropHeldPropRecords();
      } else if (fate == Fate::kGoesOut) {
        st.EndLeaveHold();  // what was kept goes first
        session::ReleaseHeldPropRecords(st, s_);
      }
      return;
    case Pending::kArmedRestart:
      if (ends) st.DisarmRestart();
      return;
    case Pending::kLeave:
      if (ends) leaving.EndUnderWay();
      return;
    case Pending::kLoginWatch:
      if (ends) st.EndLoginWatch();
      return;
    case Pending::kFailureAnswer:
      if (ends) CloseBox(failureBox_);
      return;
    case Pending::kDialogs:
      if (ends) closeExitDialogs();
      return;
    case Pending::kChatBlink:
      if (ends) display.EndChatBlink();
      return;
    case Pending::kDialogAnswers:
      if (ends) endDialogAnswers();
      return;
    case Pending::kCount:
      return;
  }
}

}  // namespace flow
