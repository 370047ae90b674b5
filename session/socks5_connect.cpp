// Opening the game connection, directly or through the SOCKS5 proxy.
#include "session/record_text.h"
#include "session/records.h"
#include "session/transport.h"

namespace session {

// The link watched so far was the connection this one replaces: its watch starts again with this
// one's login (or, through the proxy, its greeting). The login's watch counts from here until the
// login goes out, then anew.
void Transport::BeginConnection() {
  st_.loginOut = false;
  st_.leaveOut = false;
  st_.PauseLinkWatch();
  st_.WatchLogin();
  st_.connectSinceMs = clock_.TickMs();
}

void Transport::OpenConnection() {
  st_.ProxyDone = true;  // bytes go to the receive ring unless a handshake runs
  if (socket_.State() != platform::Socket::kClosed) socket_.Close();
  if (st_.cmdLine.ProxyType == kProxySocks5) return ConnectToSock5Server();
  ConnectDirect();
  if (!st_.TimerBong.Enabled()) st_.TimerBong.Start();
}

// Through the proxy the handshake is part of the connect: the login goes out at its end.
bool Transport::Connecting() {
  const int state = socket_.State();
  return state == platform::Socket::kConnecting ||
         (state == platform::Socket::kConnected && !st_.ProxyDone);
}

bool Transport::ConnectUnderWay() {
  return Connecting() && clock_.TickMs() - st_.connectSinceMs < kConnectTimeoutMs;
}

bool Transport::ConnectionStands() {
  return socket_.State() == platform::Socket::kConnected && st_.ProxyDone;
}

// A connect under way ended where its connection's end was met (the session's table).
void Transport::ConnectDirect() {
  BeginConnection();
  socket_.Connect(st_.cmdLine.ServerIP, st_.cmdLine.ServerPort);
  st_.loginPending = true;
  st_.loginTicks = 0;
}

void Transport::ConnectToSock5Server() {
  BeginConnection();
  st_.loginPending = false;  // the handshake sends the login itself once the proxy is through
  st_.UseProxy = true;
  st_.ProxyDone = false;
  st_.proxy.reset();  // replies of an earlier connection must not be judged as this one's
  const CommandLine& c = st_.cmdLine;
  socket_.Connect(c.ProxyHost, c.ProxyPort);
  if (socket_.State() == platform::Socket::kConnected) return StartHandshake();
  st_.TimerProxy.Start();
}

void Transport::EndProxyConnect() {
  st_.TimerProxy.Stop();
  st_.proxy.reset();  // replies of an earlier connection must not be judged as this one's
}

// Refused: the request failed. The connect's time is a direct one's: a fresh login's watch, or
// the reconnection's ticks for an attempt.
void Transport::ProxyConnectTick() {
  const int state = socket_.State();
  if (state == platform::Socket::kConnected) {
    st_.TimerProxy.Stop();
    StartHandshake();
  } else if (state == platform::Socket::kClosed) {
    st_.TimerProxy.Stop();
    ProxyFailed(kProxyRequestFailed);
  }
}

void Transport::StartHandshake() {
  const CommandLine& c = st_.cmdLine;
  st_.Disconnect_Flag = true;
  st_.proxy = std::make_unique<Socks5Handshake>(
      SingleByteCodesOrZero(c.ProxyUser), SingleByteCodesOrZero(c.ProxyPassword),
      ParseIPv4(c.ServerIP).value_or(std::array<uint8_t, 4>{}), c.ServerPort);
  socket_.SendData(st_.proxy->Start());
  st_.WatchLink();
}

// A relogin attempt's failure shows no box: the next attempt follows on its own. A fresh
// connection's box comes once its end has been met, which takes down what belonged to it.
void Transport::ProxyFailed(const char* text) {
  socket_.Close();
  st_.proxy.reset();
  ConnectionEnded(/*told=*/true);
  if (IsRelogin()) {
    hooks_.SetSysmsg0(text);
  } else {
    hooks_.ShowProxyFailure(text);
  }
}

void Transport::OnSocks5Reply(std::span<const uint8_t> bytes) {
  if (!st_.proxy) return;
  Socks5Handshake::Result res = st_.proxy->Feed(bytes);
  switch (res.outcome) {
    case Socks5Handshake::Outcome::kWaiting:
      return;
    case Socks5Handshake::Outcome::kSend:
      socket_.SendData(res.request);
      return;
    case Socks5Handshake::Outcome::kFailed:
      ProxyFailed(res.failure);
      return;
    case Socks5Handshake::Outcome::kDone:
      st_.ProxyDone = true;
      hall_.PostHallMessage(kHallStatus);
      hooks_.SetSysmsg0(kProxyConnected);
      // The login goes out as the record holds it: tag and serial from a relogin attempt.
      socket_.SendData(st_.LoginMsg);
      st_.loginOut = true;
      st_.WatchLogin();  // the login's own time
      st_.TimerBong.Start();
      // Whatever the server sent behind the proxy's reply starts the record stream.
      if (!res.rest.empty()) StoreReceived(res.rest);
      return;
  }
}

}  // namespace session
