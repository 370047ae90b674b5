#include "flow/reconnect.h"

#include "session/records.h"
#include "session/send_queue.h"
#include "table/chat_bar.h"

namespace flow {

Reconnection::Reconnection(session::State& st, session::Transport& transport,
                           const dispatch::State& dispatch, table::MainForm& form,
                           hand::Game& game, economy::Economy& economyModule)
    : rs_(st.rc),
      schedule_(st.rc),
      st_(st),
      transport_(transport),
      dispatch_(dispatch),
      form_(form),
      game_(game),
      economyModule_(economyModule) {
  rs_.TimerReconnect.Bind(transport_.clock(), [this] { TimerReconnectTick(); });
  rs_.TimerCount.Bind(transport_.clock(), [this] { TimerCountTick(); });
}

Reconnection::~Reconnection() {
  rs_.TimerReconnect.Unbind();
  rs_.TimerCount.Unbind();
}

void Reconnection::Load() { schedule_.Start(); }

void Reconnection::TimerReconnectTick() { schedule_.WaitTick(); }

void Reconnection::TimerCountTick() {
  const bool connected = transport_.socket().State() == platform::Socket::kConnected;
  switch (schedule_.AttemptTick(connected)) {
    case ReconnectStep::kReconnected:
      break;
    case ReconnectStep::kAttempt:
      ReconnectServer(st_.LoginMsg);
      break;
    case ReconnectStep::kGiveUp:
      game_.Interrupt(hand::Interruption::kLinkLost);
      economyModule_.ExitGameDll(0);  // when the plug-in runs
      if (showOtherExit) showOtherExit(kReconnectFailedText);
      break;
  }
}

void Reconnection::ReconnectServer(session::Record& record) {
  table::ChatBar bar(form_);
  bar.ClearSysmsg(0);
  bar.ClearSysmsg(1);
  bar.AddSysmsg(0, kReconnectingText);
  session::MakeReloginMsg(record, dispatch_.SessionTag, dispatch_.GameSerial);
  st_.ProxyDone = true;
  transport_.socket().Close();
  // What was queued for the old connection must not go out ahead of the relogin; the own move
  // among it is kept, for the server still waits for it (it goes out once the relogin is
  // accepted).
  session::KeepMovesForRelogin(st_);
  switch (st_.cmdLine.ProxyType) {
    case 0:
      // A record cut off by the lost connection must not sit in front of the new stream. The
      // whole records received (and those kept behind a held player-left record) are the same
      // session's and stay.
      st_.RecvRing.DropPartialRecord();
      transport_.ConnectDirect();
      break;
    case 5:
      transport_.ConnectToSock5Server();
      break;
    default:
      break;
  }
}

}  // namespace flow
