// Opening the game connection, directly or through the SOCKS5 proxy.
#include "platform/waits.h"
#include "session/record_text.h"
#include "session/transport.h"

namespace session {

void Transport::ConnectDirect() {
  socket_.Connect(st_.cmdLine.ServerIP, st_.cmdLine.ServerPort);
  st_.loginPending = true;
  st_.loginTicks = 0;
}

void Transport::ConnectToSock5Server() {
  st_.loginPending = false;  // the handshake sends the login itself once the proxy is through
  st_.UseProxy = true;
  st_.ProxyDone = false;
  st_.proxy.reset();  // replies of an earlier attempt must not be judged as this one's
  const CommandLine& c = st_.cmdLine;
  socket_.Connect(c.ProxyHost, c.ProxyPort);

  // Refused, or not through in time: the request failed.
  platform::WaitForMs(clock_, st_.proxyConnectTimeoutMs, [this] {
    const int state = socket_.State();
    return state == platform::Socket::kConnected || state == platform::Socket::kClosed;
  });
  if (socket_.State() != platform::Socket::kConnected) {
    socket_.Close();
    hooks_.ShowMessage(kProxyRequestFailed);
    return;
  }

  st_.Disconnect_Flag = true;
  st_.proxy = std::make_unique<Socks5Handshake>(
      SingleByteCodesOrZero(c.ProxyUser), SingleByteCodesOrZero(c.ProxyPassword),
      ParseIPv4(c.ServerIP).value_or(std::array<uint8_t, 4>{}), c.ServerPort);
  socket_.SendData(st_.proxy->Start());
  st_.DisconnectMonitor = true;
  st_.linkCheckTicks = 0;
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
      hooks_.ShowMessage(res.failure);
      socket_.Close();
      return;
    case Socks5Handshake::Outcome::kDone:
      st_.ProxyDone = true;
      hall_.PostHallMessage(kHallStatus);
      hooks_.SetSysmsg0(kProxyConnected);
      // The login goes out as the record holds it: tag and serial from a relogin attempt.
      socket_.SendData(st_.LoginMsg);
      st_.TimerBong.Start();
      // Whatever the server sent behind the proxy's reply starts the record stream.
      if (!res.rest.empty()) StoreReceived(res.rest);
      return;
  }
}

}  // namespace session
