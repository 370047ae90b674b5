#include "flow/hall_link.h"

#include "table/main_buttons.h"

namespace flow {

HallMessages::HallMessages(platform::HallLink& link, session::State& st,
                           session::Transport& transport, Leaving& leaving,
                           const hand::State& hand, table::State& table, hand::Game& game,
                           table::MainForm& form)
    : link_(link),
      st_(st),
      transport_(transport),
      leaving_(leaving),
      hand_(hand),
      table_(table),
      game_(game),
      form_(form) {}

bool HallMessages::MainWndProc(const platform::HallFrame& frame) {
  const int msg = frame.msg;
  bool present = true;
  if ((msg == kHallInHand || msg == session::kHallStatus) && !st_.hallCaption.empty()) {
    present = link_.Find(st_.hallCaption);
  }
  const HallDecision d = DecideHallMessage(msg, hand_.InGame, st_.Disconnect_Flag, present);
  if (d.leaveAndReset) leaving_.Leave(LeaveCause::kHall);
  if (d.reconnect) Reconnect();
  if (d.reply != 0 && !st_.hallCaption.empty()) link_.Post(st_.hallCaption, d.reply);
  return d.handled;
}

void HallMessages::Reconnect() {
  // A fresh login: the hand of the old one ends here, with every wait of it.
  game_.Interrupt(hand::Interruption::kHallReconnect);
  st_.ProxyDone = true;
  // A fresh login, whichever way it goes, even after relogin attempts made it a relogin.
  st_.LoginMsg[session::kCmdOffset] = session::kCmdLogin;
  switch (st_.cmdLine.ProxyType) {
    case 0: {
      session::ResetNetQueues(st_);
      platform::Socket& socket = transport_.socket();
      if (socket.State() != platform::Socket::kClosed) socket.Close();
      transport_.ConnectDirect();
      st_.TimerBong.Start();
      break;
    }
    case 5:
      transport_.ConnectToSock5Server();
      break;
    default:
      break;  // no connection
  }
  table_.FreeStartButton();
  table::MainButtons(form_).ShowStartPicture(true);
}

}  // namespace flow
