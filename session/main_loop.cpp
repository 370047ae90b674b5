// The main loop's tick and its transport steps.
#include <algorithm>
#include <optional>

#include "session/records.h"
#include "session/send_queue.h"
#include "session/transport.h"

namespace session {
namespace {

constexpr int16_t kSendThreshold = 1;
constexpr int16_t kRecvThreshold = 2;
constexpr int16_t kLoginThreshold = 4;
constexpr int16_t kLinkCheckThreshold = 1;

// Plug-in records whose item number divided by 8 is one of these may be held back.
constexpr int kHeldKind1 = 129;
constexpr int kHeldKind2 = 386;

void ResetAtThreshold(int16_t& counter, int16_t threshold) {
  if (counter >= threshold) counter = 0;
}

}  // namespace

void ResetNetQueues(State& st) {
  st.RecvRing.Empty();
  st.SendRing.Empty();
}

Transport::Transport(State& st, platform::Socket& socket, platform::Clock& clock, States& others,
                     HallPort& hall, Hooks& hooks)
    : st_(st), socket_(socket), clock_(clock), others_(others), hall_(hall), hooks_(hooks) {
  socket_.onDataArrival = [this](size_t) { DataArrival(); };
  socket_.onClose = [this] { SocketClosed(); };
  st_.TimerBong.Bind(
      clock_, [this] { Tick(); }, [this] { return NextTickWork(); });
  st_.blinkDueMs = st_.TimerBong.NthTickMs(State::kBlinkTicks);  // counted from the start
  st_.TimerKeepAlive.Bind(clock_, [this] { KeepAliveTick(); });
  st_.TimerProxy.Bind(clock_, [this] { ProxyConnectTick(); });
  st_.TimerLogin.Bind(clock_, [this] { LoginWatchRanOut(); });
}

Transport::~Transport() {
  socket_.onDataArrival = nullptr;
  socket_.onClose = nullptr;
  st_.TimerBong.Unbind();
  st_.TimerKeepAlive.Unbind();
  st_.TimerProxy.Unbind();
  st_.TimerLogin.Unbind();
}

void Transport::Tick() {
  st_.TimerBong.Stop();
  const uint64_t stops = st_.TimerBong.Stops();
  ++st_.sendTicks;
  ++st_.recvTicks;
  ++st_.loginTicks;
  ++st_.linkCheckTicks;

  hooks_.PerTickWork();
  if (!SendStep()) return;  // the program has ended
  if (!ReceiveStep()) return;
  SendReadyOwed(st_, others_, clock_.TickMs());
  LoginStep();
  if (platform::MsUntil(st_.blinkDueMs, clock_.TickMs()) == 0) {
    hooks_.ChatBlink();
    st_.blinkDueMs = st_.TimerBong.NthTickMs(State::kBlinkTicks);
  }
  hooks_.Countdowns();
  if (!ConnectionCheck()) return;
  hooks_.PropPollSteps();
  hooks_.DisplaySteps();
  // A step that stopped the loop (a forced exit) leaves it stopped until something starts it
  // again; one that started it again (the hall's reconnect request) leaves it running.
  if (st_.TimerBong.Stops() == stops) st_.TimerBong.Start();
}

// A tick without work only moves its counters, and each counter that matters again is set back
// when its step gets work: queueing zeroes the send counter, arriving bytes the receive counter,
// arming a login the login counter, another seat's chat the blink counter. So the loop skips such
// ticks and sleeps while nothing is queued, received, logged in, watched or counted down.
platform::Work Transport::NextTickWork() {
  // What waits for a link that does not carry it waits without ticks: the link's return comes
  // with an event, which plans the loop's wake-up again.
  if (st_.sendPending && !st_.sendHeld && LinkCarries()) return {0, "send queue"};
  if (st_.loginPending) return {0, "login"};
  if (st_.RecvRing.Waiting() >= kRecordSize) return {0, "received record"};
  // A player-left record kept aside is retried every tick: the tick counts to the hold's end.
  if (!st_.leaveHold.kept.empty()) return {0, "held player-left record"};
  if (st_.DisconnectMonitor && socket_.State() != platform::Socket::kConnected) {
    return {0, "lost link"};
  }
  const platform::Work later = hooks_.NextTickWork();
  if (const std::optional<uint32_t> ms = MsUntilReadyOwed(st_, clock_.TickMs())) {
    return platform::Sooner({*ms, "owed ready"}, later);
  }
  return later;
}

bool Transport::SendStep() {
  // While the link is lost the queue waits for the relogin; a connection carries its login
  // first (during a proxy handshake the handshake) and nothing after its leave record.
  const bool live = st_.sendTicks >= kSendThreshold && st_.sendPending && !st_.sendHeld;
  ResetAtThreshold(st_.sendTicks, kSendThreshold);
  return !live || SendOne();
}

void Transport::SendQueued() {
  if (st_.sendHeld && LinkCarries()) {
    for (const Record& r : TakePluginRecords(st_)) {
      if (!SendRecord(r)) return;
    }
    return;
  }
  while (st_.sendPending && !st_.sendHeld && LinkCarries()) {
    if (!SendOne()) return;
  }
}

bool Transport::SendOne() {
  if (st_.SendRing.Waiting() < kRecordSize) {
    st_.sendPending = false;
    return true;
  }
  if (!LinkCarries()) return true;
  Record r;
  st_.SendRing.TakeRecord(r);
  return SendRecord(r);
}

bool Transport::SendRecord(const Record& r) {
  const int item = PluginItemNumber(r);
  if (st_.holdPropMsg1 && item >= 0 && item / 8 == kHeldKind1) {
    st_.holdPropMsg1 = false;
    st_.HeldPropMsg1 = r;
    return true;
  }
  if (st_.holdPropMsg2 && item >= 0 && item / 8 == kHeldKind2) {
    st_.holdPropMsg2 = false;
    st_.HeldPropMsg2 = r;
    return true;
  }
  socket_.SendData(r);
  if (IsReadyRecord(r)) st_.ReadySent();
  if (IsBetRecord(r)) st_.BetSent(r);
  if (!IsLeaveRecord(r)) return true;
  st_.leaveOut = true;
  if (!hall_.HallWindowPresent()) {
    hooks_.EndProgram();
    return false;
  }
  hooks_.MinimizeMainWindow();
  hall_.RestoreHallWindow();
  return true;
}

bool Transport::LinkCarries() {
  return socket_.State() == platform::Socket::kConnected && st_.ProxyDone && st_.loginOut &&
         !st_.leaveOut;
}

void Transport::SendLeave(const Record& leave) {
  socket_.SendData(leave);
  st_.leaveOut = true;
}

bool Transport::ReceiveStep() {
  // A player-left record that arrives while a result is shown is kept aside, with what must
  // wait behind it; once the hold ends they go first. It ends early when the result can no
  // longer come.
  const uint32_t now = clock_.TickMs();
  if (st_.HoldLeaveMsg && LeaveHoldOver(st_.leaveHold, nullptr, now)) st_.EndLeaveHold();
  if (st_.recvTicks < kRecvThreshold) return true;
  if (!st_.dataArrived) {
    st_.recvTicks = 0;
    return true;
  }
  if (TakeKeptLeave(st_.leaveHold, st_.HoldLeaveMsg, st_.message)) {
    hooks_.JieMa_Ctrl(st_.message);
  } else if (st_.RecvRing.Waiting() >= kRecordSize) {
    st_.RecvRing.TakeRecord(st_.message);
    // The tag goes by arrival: a record let go later from behind a held leave must not put
    // back an older tag than those dispatched meanwhile.
    hooks_.KeepSessionTag(st_.message);
    if (st_.HoldLeaveMsg && LeaveHoldOver(st_.leaveHold, &st_.message, now)) st_.EndLeaveHold();
    switch (PassOrKeepLeave(st_.leaveHold, st_.HoldLeaveMsg, st_.message, now)) {
      case Arrival::kDispatch:
        hooks_.JieMa_Ctrl(st_.message);
        break;
      case Arrival::kKept:
        break;
      case Arrival::kTooMany:
        // As when the receive ring overflows.
        hooks_.RestoreHallAndEnd();
        return false;
    }
  }
  // The dispatcher may have moved the positions, or more bytes may have arrived meanwhile.
  const bool keptDue = !st_.HoldLeaveMsg && !st_.leaveHold.kept.empty();
  st_.recvTicks = (st_.RecvRing.Waiting() >= kRecordSize || keptDue) ? 1 : 0;
  return true;
}

void Transport::LoginStep() {
  if (st_.RecvRing.Waiting() == 0 && st_.loginTicks >= kLoginThreshold && st_.loginPending) {
    hall_.PostHallMessage(kHallConnect);
    if (socket_.State() == platform::Socket::kConnected) {
      st_.Disconnect_Flag = true;
      WriteTag(st_.LoginMsg, others_.dispatch.SessionTag);
      hall_.PostHallMessage(kHallStatus);
      std::fill(st_.LoginMsg.begin() + 8, st_.LoginMsg.begin() + 12, 0);
      socket_.SendData(st_.LoginMsg);
      st_.loginOut = true;
      st_.WatchLogin();  // the login's own time
      st_.WatchLink();
      st_.loginPending = false;
      hooks_.PropRecState(true);
    }
    st_.loginTicks = 0;
  }
  ResetAtThreshold(st_.loginTicks, kLoginThreshold);
}

bool Transport::ConnectionCheck() {
  if (st_.linkCheckTicks >= kLinkCheckThreshold && st_.DisconnectMonitor &&
      socket_.State() != platform::Socket::kConnected) {
    hooks_.PropRecState(false);
    if (!hall_.HallWindowPresent()) {
      hooks_.EndProgram();
      return false;
    }
    if (st_.LoggedIn) {
      st_.PauseLinkWatch();
      hooks_.LoadReconnect();  // the link lost: offline until the relogin is accepted
    }
  }
  ResetAtThreshold(st_.linkCheckTicks, kLinkCheckThreshold);
  return true;
}

}  // namespace session
