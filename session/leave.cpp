/*
 * Takes the client off a table in two stages: LeaveTable tells the server and halts the timed
 * work, and ResetGameClient closes the connection and empties the state shared with the other
 * subsystems. Both go through StopLoop, so the reset also works alone. When both are needed,
 * LeaveTable comes first, while the socket and the seat number still stand.
 */
#include "session/leave.h"

#include "platform/waits.h"

namespace session {
namespace {

constexpr float kLeaveWait = 0.4f;
constexpr float kSlowLeaveWait = 0.8f;  // after an accepted relogin
constexpr uint32_t kKeepAliveMs = 5000;

}  // namespace

Leaving::Leaving(State& st, Transport& transport, cards::State& cards, CountdownState& cd,
                 DisplayState& ds, Neighbours n)
    : st_(st), transport_(transport), cards_(cards), cd_(cd), ds_(ds), n_(n) {}

// Clears the flags that ask for sending, receiving and login as well as the timers, so no pending
// work of the old table remains marked.
void Leaving::StopLoop() {
  st_.sendPending = false;
  st_.dataArrived = false;
  st_.loginPending = false;
  n_.social.blinkOn() = false;
  st_.DisconnectMonitor = false;
  cd_.turnCountdownOn = false;
  cd_.readyCountdownOn = false;
  st_.linkCheckTicks = 0;
  st_.TimerBong.Stop();
  st_.TimerKeepAlive.Stop();
}

void Leaving::LeaveTable() {
  const Record leave = LeaveRecord(cards_.custom[0].seat);
  cards_.custom[1].name.clear();
  cards_.custom[2].name.clear();
  n_.table.passedA() = false;
  n_.table.HideHandMarks();
  StopLoop();
  platform::Socket& socket = transport_.socket();
  // Straight to the socket: whatever waits in the send ring stays there.
  if (socket.State() == platform::Socket::kConnected) socket.SendData(leave);
  // The wait runs even when nothing was sent. It comes before any close by the caller, which could
  // otherwise cut off the record.
  platform::WaitSeconds(transport_.clock(), n_.dispatch.slowLeave() ? kSlowLeaveWait : kLeaveWait);
  st_.LoggedIn = false;
  n_.table.TakeDownShuffleScreen();
}

// The hand, login and countdown flags are cleared before the socket is closed, because the wait
// below pumps events and their handlers can run in the middle of this reset.
void Leaving::ResetGameClient() {
  n_.hand.InGame() = false;
  n_.table.startButtonUsed() = true;
  StopLoop();
  st_.TimerKeepAlive.SetInterval(kKeepAliveMs);
  n_.social.DBQS_flag() = false;
  n_.social.DBQS_Num() = 0;
  n_.social.ClearEmoticonClickTime();
  n_.table.HideWatchCards();
  n_.table.HideAutoPlayOverlay();
  cd_.countdownShown = false;
  n_.table.HideTurnClock();
  n_.dispatch.handDealt() = false;
  n_.table.ClearSysmsg(0);
  n_.table.ClearSysmsg(1);
  n_.table.UnloadDragWindow();

  platform::Socket& socket = transport_.socket();
  platform::Clock& clock = transport_.clock();
  socket.Close();
  st_.Disconnect_Flag = false;
  n_.table.restoreAtHandEnd() = false;
  cd_.timeOutAuto_Num = 0;
  st_.HoldLeaveMsg = false;
  const uint32_t start = clock.TickMs();
  // Pumping lets the socket's close be processed. The limit keeps a socket stuck in the connected
  // state from holding the reset for ever.
  while (socket.State() == platform::Socket::kConnected &&
         clock.TickMs() - start < closeWaitLimitMs) {
    clock.PumpEvents();
  }

  for (int i = 0; i < cards::kSeatCount; ++i) {
    n_.table.ClearSeatPanel(i);
    cards_.custom[i].name.clear();
    cards_.custom[i].seat = 0;
    n_.dispatch.ClearDetail(i);
  }
  for (int i = 0; i < cards::kSeatCount; ++i) {
    n_.hand.ClearHandHistory(i);
    n_.table.HideSeatBadges(i);
    ds_.vipTicks[i] = 0;
    ds_.vipFrame[i] = 0;
  }
  n_.social.ClearChatLog();
  n_.dispatch.SeatedCount() = 0;
  n_.table.showStartButton() = true;
  n_.social.UnloadSpeechBubbles();
  n_.economy.ClearDeferredPurchase();
  n_.tournament.HideTournamentControls();
  n_.economy.InitPrizeChip();
  n_.economy.InitJadeTask();
  n_.dispatch.handNo() = 0;
  // Only an active plug-in is told to exit, so a second reset does not repeat the call once
  // PropState is 0.
  if (n_.economy.PropState() > 0) n_.economy.ExitGameDll(0);
  n_.table.ClearChatInput();
  n_.table.MinimizeMainWindow();
  n_.table.ResetWealthDisplay();
  cards_.seatWealth.fill(0);
}

}  // namespace session
