#include "flow/hall_link.h"

#include "table/main_buttons.h"

namespace flow {

HallDecision DecideHallMessage(int msg, bool inGame, bool disconnectFlag, bool hallPresent) {
  HallDecision d;
  switch (msg) {
    case kHallInHand:
      d.handled = true;
      if (hallPresent) d.reply = inGame ? kHallInHand : kHallLeave;
      break;
    case session::kHallStatus:
      d.handled = true;
      if (!hallPresent) break;  // neither leaves nor resets
      if (disconnectFlag) {
        d.reply = kHallOnline;
      } else if (inGame) {
        d.reply = kHallInHand;
      } else {
        d.leaveAndReset = true;
        d.reply = kHallLeave;
      }
      break;
    case kHallLeave:
      d.handled = true;
      d.leaveAndReset = true;  // not answered
      break;
    case session::kHallConnect:
      d.handled = true;
      d.reconnect = true;
      break;
    default:
      break;
  }
  return d;
}

HallMessages::HallMessages(platform::HallLink& link, session::State& st,
                           session::Transport& transport, Leaving& leaving, Owners& o)
    : link_(link), st_(st), transport_(transport), leaving_(leaving), o_(o) {}

bool HallMessages::MainWndProc(const platform::HallFrame& frame) {
  const int msg = frame.msg;
  bool present = true;
  if ((msg == kHallInHand || msg == session::kHallStatus) && !st_.hallCaption.empty()) {
    present = link_.Find(st_.hallCaption);
  }
  const HallDecision d = DecideHallMessage(msg, o_.hand.InGame, st_.Disconnect_Flag, present);
  if (d.leaveAndReset) LeaveAndReset();
  if (d.reconnect) Reconnect();
  if (d.reply != 0 && !st_.hallCaption.empty()) link_.Post(st_.hallCaption, d.reply);
  return d.handled;
}

void HallMessages::LeaveAndReset() {
  if (transport_.socket().State() == platform::Socket::kConnected) leaving_.LeaveTable();
  leaving_.ResetGameClient();
}

void HallMessages::Reconnect() {
  // A fresh login: the hand of the old one ends here, with every wait of it.
  o_.game.Interrupt(hand::Interruption::kHallReconnect);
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
  o_.table.FreeStartButton();
  table::MainButtons(o_.form).ShowStartPicture(true);
}

}  // namespace flow
