// The game socket's events and the keep-alive.
#include "session/records.h"
#include "session/send_queue.h"
#include "session/transport.h"

namespace session {

void Transport::DataArrival() {
  const std::vector<uint8_t> bytes = socket_.GetData();
  if (st_.ProxyDone) {
    StoreReceived(bytes);
  } else {
    OnSocks5Reply(bytes);
  }
}

void Transport::StoreReceived(std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) {
    if (!st_.RecvRing.PutByte(b)) {
      // The ring would read as empty: nothing received can be trusted any more.
      hooks_.RestoreHallAndEnd();
      return;
    }
  }
  st_.dataArrived = true;
  st_.recvTicks = 0;
}

// The peer's close, a silent link given up, or a connect that failed (refused, unreachable): a
// fresh login on it is lost and the player told at once, a relogin is one failed attempt. The
// proxy's own connect says so in its box.
void Transport::SocketClosed() {
  socket_.Close();
  if (st_.TimerProxy.Enabled()) return ProxyConnectTick();
  ConnectionEnded();
}

// A login under way on it is over, and the hall's status query no longer answered "online":
// unless the link was an accepted login's, which the reconnection takes up again. A login whose
// answer came before the end is answered: the answer, dispatched in its turn, decides.
void Transport::ConnectionEnded(bool told) {
  const bool loginUnderWay = st_.loginUnanswered;
  if (!st_.LoggedIn) st_.Disconnect_Flag = false;
  st_.EndLoginWatch();
  if (!loginUnderWay || AnswerReceived()) return;
  if (IsRelogin()) return ReloginFailed();
  hooks_.LoginLost(told);
}

bool Transport::IsRelogin() const { return st_.LoginMsg[kCmdOffset] == kCmdRelogin; }

bool Transport::AnswerReceived() const {
  return st_.RecvRing.HoldsCommand(IsRelogin() ? kCmdReloginResult : kCmdLogin);
}

// An answer received in time is taken in its turn. A connection that never carried its login is
// given up (a proxy not through in that time, not accepting or its handshake stalled: as a proxy
// refusing at the step it waits at); on one that did, the answer may still come: the player
// decides.
void Transport::LoginWatchRanOut() {
  st_.TimerLogin.Stop();
  if (AnswerReceived()) return;
  if (IsRelogin()) return ReloginFailed();
  if (!st_.ProxyDone) {
    st_.TimerProxy.Stop();
    return ProxyFailed(st_.proxy ? st_.proxy->FailureText() : kProxyRequestFailed);
  }
  if (!st_.loginOut || socket_.State() != platform::Socket::kConnected) {
    if (socket_.State() != platform::Socket::kClosed) socket_.Close();
    return ConnectionEnded();
  }
  hooks_.LoginTimedOut();
}

// While the attempts' timer runs (the connect refused, or not through yet), its next tick makes
// the next attempt. Once a tick found the connection standing, the main loop's check finds the
// link lost, as after any loss, and resumes the series.
void Transport::ReloginFailed() {
  st_.EndLoginWatch();
  if (socket_.State() != platform::Socket::kClosed) socket_.Close();
  EndProxyConnect();
  if (!st_.rc.loaded) st_.WatchLink();
}

// One keep-alive waiting is enough: while no link carries it, hours of them would fill the ring.
void Transport::KeepAliveTick() {
  if (st_.SendRing.HoldsCommand(kCmdKeepAlive)) return;
  Record r = KeepAliveRecord(others_.cards.custom[0].seat);
  SendMsg(st_, others_, r);
}

}  // namespace session
