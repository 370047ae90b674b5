#include "flow/countdowns.h"

#include "session/records.h"
#include "session/send_queue.h"
#include "table/main_buttons.h"
#include "table/turn_clock.h"

namespace flow {

Countdowns::Countdowns(session::State& st, session::Transport& transport, Owners& o)
    : cd_(st.cd), st_(st), transport_(transport), o_(o) {}

void Countdowns::Run() {
  o_.game.CountdownsTick();
  ReadyStep();
  o_.game.WatchCardsTick();
}

void Countdowns::ReadyStep() {
  if (!st_.isOnline || !cd_.readyCountdownOn) return;
  const double now = transport_.clock().SecondsOfDay();
  if (!session::CountdownDue(cd_.readyClockStamp, now)) return;
  cd_.readyClockStamp = now;
  table::TurnClock clock(o_.form);
  if (cd_.countdownSecs > 0) {
    --cd_.countdownSecs;
    clock.Step(cd_.countdownSecs);
    return;
  }
  clock.Hide();
  if (!cd_.readyDone) {
    table::MainButtons(o_.form).ShowStartPicture(false);
    o_.table.LockStartButton();
    o_.game.ResetTableForNewHand();
    o_.game.ClearSeatHands();
    cd_.readyDone = true;
  }
  economy::State& bets = o_.economy;
  if (bets.skipBetOnce) {
    bets.BetSkipped();
  } else {
    o_.economyModule.ApplyChip(true);
  }
  session::Record ready = session::ReadyRecord(o_.cards.custom[0].seat);
  session::SendMsg(st_, o_, ready);
  if (o_.table.shufflePending && o_.table.shufflePageOk) {
    o_.panels.RaiseShuffleScreen();
    o_.table.shufflePending = false;
  }
  cd_.readyCountdownOn = false;
}

}  // namespace flow
