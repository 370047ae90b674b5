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

void Transport::SocketClosed() {
  socket_.Close();
  ConnectionEnded();
}

// A login under way on it is over, and the hall's status query no longer answered "online":
// unless the link was an accepted login's, which the reconnection takes up again. A login whose
// answer came before the end is answered: the answer, dispatched in its turn, decides.
void Transport::ConnectionEnded(bool told) {
  const bool loginUnderWay = st_.TimerLogin.Enabled();
  if (!st_.LoggedIn) st_.Disconnect_Flag = false;
  st_.EndLoginWatch();
  if (!loginUnderWay) return;
  if (st_.RecvRing.HoldsCommand(IsRelogin() ? kCmdReloginResult : kCmdLogin)) return;
  if (IsRelogin()) return ReloginFailed();
  hooks_.LoginLost(told);
}

bool Transport::IsRelogin() const { return st_.LoginMsg[kCmdOffset] == kCmdRelogin; }

// A fresh login may still be answered on a link that stands: the player decides.
void Transport::LoginWatchRanOut() {
  st_.EndLoginWatch();
  if (IsRelogin()) return ReloginFailed();
  hooks_.LoginTimedOut();
}

void Transport::ReloginFailed() {
  if (socket_.State() != platform::Socket::kClosed) socket_.Close();
  EndProxyConnect();
  st_.WatchLink();
}

void Transport::KeepAliveTick() {
  Record r = KeepAliveRecord(others_.cards.custom[0].seat);
  SendMsg(st_, others_, r);
}

}  // namespace session
