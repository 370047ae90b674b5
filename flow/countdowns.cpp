#include "flow/countdowns.h"

#include "session/records.h"
#include "session/send_queue.h"

namespace flow {

Countdowns::Countdowns(session::State& st, session::Transport& transport, session::Neighbours n)
    : cd_(st.cd), st_(st), transport_(transport), n_(n) {}

void Countdowns::Run() {
  n_.handCalls.CountdownsTick();
  ReadyStep();
  n_.handCalls.WatchCardsTick();
}

void Countdowns::ReadyStep() {
  if (!st_.isOnline || !cd_.readyCountdownOn) return;
  const double now = transport_.clock().SecondsOfDay();
  if (!session::CountdownDue(cd_.readyClockStamp, now)) return;
  cd_.readyClockStamp = now;
  if (cd_.countdownSecs > 0) {
    --cd_.countdownSecs;
    n_.tableCalls.ShowDigit(cd_.countdownSecs);
    return;
  }
  n_.tableCalls.HideTurnClock();
  if (!cd_.readyDone) {
    n_.tableCalls.SetStartButtonPicture(false);
    n_.table.LockStartButton();
    n_.handCalls.ResetTableForNewHand();
    n_.handCalls.ClearSeatHands();
    cd_.readyDone = true;
  }
  if (n_.economy.skipBetOnce) {
    n_.economy.BetSkipped();
  } else {
    n_.economyCalls.ApplyChip(true);
  }
  session::Record ready = session::ReadyRecord(n_.cards.custom[0].seat);
  session::SendMsg(st_, n_, ready);
  if (n_.table.shufflePending && n_.table.shufflePageOk) {
    n_.tableCalls.ShowShuffleScreen();
    n_.table.shufflePending = false;
  }
  cd_.readyCountdownOn = false;
}

}  // namespace flow
