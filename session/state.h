#pragma once
// State of the game connection: rings, login record, main-loop counters and flags, the proxy
// handshake and the settings taken from the hall's command line.
#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "session/command_line.h"
#include "session/leave_hold.h"
#include "session/record.h"
#include "session/ring.h"
#include "session/socks5.h"

namespace session {

struct State {
  // Rings between the socket and the rest of the client.
  ByteRing SendRing;
  ByteRing RecvRing;
  // Records refused because the send ring already held 511.
  uint32_t sendRefused = 0;

  // The record being dispatched.
  Record message{};
  // Built once at start-up; turned into the relogin by reconnection attempts.
  Record LoginMsg{};
  // A chat record whose payload the caller filled itself.
  bool KeepPayload = false;

  // Main-loop timers.
  platform::ClockTimer TimerBong{50};
  platform::ClockTimer TimerKeepAlive{5000};

  // Step counters, raised at the start of every tick.
  int16_t sendTicks = 0;
  int16_t recvTicks = 0;
  int16_t loginTicks = 0;
  int16_t blinkTicks = 0;
  int16_t linkCheckTicks = 0;

  // Transport flags.
  bool sendPending = false;
  bool dataArrived = false;
  bool loginPending = false;
  bool Disconnect_Flag = false;
  bool DisconnectMonitor = false;
  bool LoggedIn = false;
  bool isOnline = false;

  // Records kept back by the send and receive steps.
  bool holdPropMsg1 = false;
  bool holdPropMsg2 = false;
  Record HeldPropMsg1{};
  Record HeldPropMsg2{};
  bool HoldLeaveMsg = false;
  LeaveHold leaveHold;  // player-left records kept aside while HoldLeaveMsg is set

  // The hall's command line (server address, proxy settings, account and key, ...).
  CommandLine cmdLine;

  // Proxy handshake.
  bool UseProxy = false;
  bool ProxyDone = true;  // while clear, arriving bytes go to the handshake
  std::unique_ptr<Socks5Handshake> proxy;
  // How long to wait for the proxy to accept the TCP connection.
  uint32_t proxyConnectTimeoutMs = 10000;
};

// Empties both rings and drops the records kept from the old stream; touches nothing else.
void ResetNetQueues(State& st);

}  // namespace session
