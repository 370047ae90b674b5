#include "flow/leave.h"

#include "dispatch/seat_rules.h"
#include "platform/waits.h"
#include "session/records.h"

namespace flow {
namespace {

constexpr float kLeaveWait = 0.4f;
constexpr float kSlowLeaveWait = 0.8f;  // after an accepted relogin
constexpr uint32_t kKeepAliveMs = 5000;

}  // namespace

Leaving::Leaving(session::State& st, session::Transport& transport, session::Neighbours n)
    : st_(st), transport_(transport), n_(n) {}

void Leaving::StopLoop() {
  // Every wait of the hand on the table (the deal, a play's or the tribute's animation, a
  // handler's pause) ends here and its handler returns: no table is left to draw on. The turn
  // clock stops.
  n_.handCalls.LoopStopped();
  st_.sendPending = false;
  st_.dataArrived = false;
  st_.loginPending = false;
  n_.social.EndChatBlink();
  st_.DisconnectMonitor = false;
  st_.cd.readyCountdownOn = false;
  st_.linkCheckTicks = 0;
  st_.TimerBong.Stop();
  st_.TimerKeepAlive.Stop();
}

void Leaving::LeaveTable() {
  const session::Record leave = session::LeaveRecord(n_.cards.custom[0].seat);
  n_.cards.SeatEmptied(1);
  n_.cards.SeatEmptied(2);
  n_.hand.ForgetPassedA();
  n_.tableCalls.HideHandMarks();
  n_.dispatch.finishText = {};  // no finishing badge is left
  StopLoop();
  platform::Socket& socket = transport_.socket();
  // Straight to the socket: whatever waits in the send ring stays there.
  if (socket.State() == platform::Socket::kConnected) socket.SendData(leave);
  platform::WaitSeconds(transport_.clock(), st_.slowLeave ? kSlowLeaveWait : kLeaveWait);
  st_.LoggedIn = false;
  n_.tableCalls.TakeDownShuffleScreen();
}

void Leaving::ResetGameClient() {
  n_.handCalls.ClientReset();
  n_.table.AnNiuUsed[2] = true;  // the start button ignores clicks
  n_.table.restoreAtHandEnd = false;
  StopLoop();
  st_.TimerKeepAlive.SetInterval(kKeepAliveMs);
  // No emoticon display runs, no click counts.
  n_.social.DBQS_flag = false;
  n_.social.DBQS_Num = 0;
  n_.social.DBQ_click_time = 0;
  n_.social.DBQ_clicked = false;
  n_.tableCalls.HideWatchCards();
  n_.tableCalls.HideAutoPlayOverlay();
  n_.tableCalls.HideTurnClock();
  n_.tableCalls.ClearSysmsg(0);
  n_.tableCalls.ClearSysmsg(1);
  n_.tableCalls.UnloadDragWindow();

  platform::Socket& socket = transport_.socket();
  platform::Clock& clock = transport_.clock();
  socket.Close();
  st_.Disconnect_Flag = false;
  st_.cd.timeOutAuto_Num = 0;
  st_.EndLeaveHold();
  platform::WaitForMs(clock, closeWaitLimitMs,
                      [&] { return socket.State() != platform::Socket::kConnected; });

  for (int i = 0; i < cards::kSeatCount; ++i) {
    n_.tableCalls.ClearSeatPanel(i);
    n_.cards.custom[static_cast<size_t>(i)].name.clear();
    n_.cards.custom[static_cast<size_t>(i)].seat = 0;
    dispatch::ClearDetail(n_.dispatch.Detail[i]);
  }
  for (int i = 0; i < cards::kSeatCount; ++i) {
    n_.tableCalls.HideSeatBadges(i);
    n_.economy.SeatEmptied(i);
  }
  n_.socialCalls.ClearChatLog();
  n_.dispatch.SeatsEmptied();
  n_.table.showStartButton = true;
  n_.socialCalls.UnloadSpeechBubbles();
  n_.economy.ForgetDeferredPurchase();
  n_.tournamentCalls.HideTournamentControls();
  n_.economyCalls.InitPrizeChip();
  n_.economyCalls.InitJadeTask();
  n_.economy.ForgetSavedResults();  // no result records of the old table are held
  if (n_.economy.PropState > 0) n_.economyCalls.ExitGameDll(0);
  n_.tableCalls.ClearChatInput();
  n_.tableCalls.MinimizeMainWindow();
  n_.tableCalls.ResetWealthDisplay();
  n_.cards.ForgetSeatWealth();
}

void SwitchAutoPlayOff(session::TableCalls& tableCalls, table::State& table) {
  tableCalls.HideAutoPlayOverlay();
  table.AutoPlaySwitchedOff();
}

}  // namespace flow
