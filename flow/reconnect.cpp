#include "flow/reconnect.h"

#include "session/records.h"
#include "session/send_queue.h"
#include "table/chat_bar.h"

namespace flow {

Reconnection::Reconnection(session::State& st, session::Transport& transport, Owners& o)
    : rs_(st.rc), st_(st), transport_(transport), o_(o) {
  rs_.TimerReconnect.Bind(transport_.clock(), [this] { TimerReconnectTick(); });
  rs_.TimerCount.Bind(transport_.clock(), [this] { TimerCountTick(); });
}

Reconnection::~Reconnection() {
  rs_.TimerReconnect.Unbind();
  rs_.TimerCount.Unbind();
}

void Reconnection::Load() {
  if (rs_.loaded) return;
  rs_.loaded = true;
  rs_.ReconnectCount = 0;
  rs_.ReconnectSeconds = 0;
  rs_.TimerReconnect.Start();
  rs_.TimerCount.Stop();
}

void Reconnection::Unload() {
  rs_.TimerReconnect.Stop();
  rs_.TimerCount.Stop();
  rs_.loaded = false;
}

void Reconnection::TimerReconnectTick() {
  if (--rs_.ReconnectSeconds > 0) return;
  rs_.TimerReconnect.Stop();
  rs_.ReconnectSeconds = 0;
  rs_.TimerCount.Start();
}

void Reconnection::TimerCountTick() {
  if (transport_.socket().State() == platform::Socket::kConnected) {
    Unload();
    return;
  }
  if (rs_.ReconnectCount <= kLastAttempt) {
    ++rs_.ReconnectCount;
    ReconnectServer(st_.LoginMsg);
    return;
  }
  // Gone for good: a later loss in this run starts a new series of attempts.
  Unload();
  o_.game.Interrupt(hand::Interruption::kLinkLost);
  o_.economyModule.ExitGameDll(0);  // when the plug-in runs
  if (showOtherExit) showOtherExit(kReconnectFailedText);
}

void Reconnection::ReconnectServer(session::Record& record) {
  table::ChatBar bar(o_.form);
  bar.ClearSysmsg(0);
  bar.ClearSysmsg(1);
  bar.AddSysmsg(0, kReconnectingText);
  session::MakeReloginMsg(record, o_.dispatch.SessionTag, o_.dispatch.GameSerial);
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

namespace {

// Connecting, sending the login or waiting for its answer.
bool LoginWaits(const session::LoginWatchState& ws, const session::State& st) {
  return !st.LoggedIn && (st.loginPending || (st.DisconnectMonitor && !ws.answered));
}

}  // namespace

bool LoginTimedOut(session::LoginWatchState& ws, const session::State& st, uint32_t nowMs) {
  if (st.loginPending) ws.answered = false;  // a new login waits to go out
  const bool waiting = LoginWaits(ws, st);
  if (!waiting) {
    ws.watching = false;
    return false;
  }
  if (!ws.watching) {
    ws.watching = true;
    ws.sinceMs = nowMs;
    return false;
  }
  if (nowMs - ws.sinceMs < ws.loginTimeoutMs) return false;
  ws.watching = false;
  return true;
}

bool LoginWatchRuns(const session::LoginWatchState& ws, const session::State& st) {
  return ws.watching || LoginWaits(ws, st);
}

}  // namespace flow
