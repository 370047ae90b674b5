#include "flow/hall_link.h"

#include "table/main_buttons.h"

namespace flow {

HallMessages::HallMessages(platform::HallLink& link, session::State& st,
                           session::Transport& transport, Leaving& leaving,
                           const hand::State& hand, table::StateSteps tableSteps,
                           table::MainForm& form, table::SessionLife& life)
    : link_(link),
      st_(st),
      transport_(transport),
      leaving_(leaving),
      hand_(hand),
      tableSteps_(tableSteps),
      form_(form),
      life_(life) {}

bool HallMessages::MainWndProc(const platform::HallFrame& frame) {
  const int msg = frame.msg;
  bool present = true;
  if ((msg == kHallInHand || msg == session::kHallStatus) && !st_.hallCaption.empty()) {
    present = link_.Find(st_.hallCaption);
  }
  const HallDecision d = DecideHallMessage(msg, hand_.InGame, st_.Disconnect_Flag, present);
  if (d.reconnect) Reconnect();
  if (d.leaveAndReset) {
    // A status query is answered once the client has left: the leave's last step.
    leaving_.Leave(d.reply != 0 ? LeaveCause::kHallStatus : LeaveCause::kHall);
  } else if (d.reply != 0 && !st_.hallCaption.empty()) {
    link_.Post(st_.hallCaption, d.reply);
  }
  return d.handled;
}

void HallMessages::Reconnect() {
  // At a table (logged in, reconnecting, or a login asked for there unanswered), this reconnects
  // to it. A table the client has left, been put off or given up is over: nothing of it shows at
  // the next.
  const bool tableOver = st_.tableOver;
  // A fresh login: nothing of the old link or table is left (the hand with every wait of it,
  // the reconnection, a leave under way, what was queued or held), and the login is no relogin.
  life_.Meet(session::SessionEvent::kHallReconnect);
  if (tableOver) leaving_.EmptyTable();
  st_.RecvRing.Empty();  // the old stream's bytes
  transport_.OpenConnection();
  tableSteps_.FreeStartButton();
  table::MainButtons(form_).ShowStartPicture(true);
}

}  // namespace flow
