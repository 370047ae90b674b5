#include "flow/exit_dialog.h"

#include "platform/waits.h"

namespace flow {
namespace {
constexpr float kPropUpdateWait = 0.25f;
}  // namespace

ExitActions::ExitActions(session::State& st, session::Transport& transport, Leaving& leaving,
                         session::HallWindow& hall, session::Hooks& hooks, session::Neighbours n)
    : st_(st), transport_(transport), leaving_(leaving), hall_(hall), hooks_(hooks), n_(n) {}

bool ExitActions::BackToHall() {
  if (!hall_.HallWindowPresent()) {
    hooks_.EndProgram();
    return false;
  }
  n_.tableCalls.MinimizeMainWindow();
  hall_.RestoreHallWindow();
  return true;
}

void ExitActions::ConfirmLeave() {
  if (n_.economy.PropState > 0) {
    n_.economyCalls.UpdataMyProp();
    platform::WaitSeconds(transport_.clock(), kPropUpdateWait);
  }
  if (transport_.socket().State() == platform::Socket::kConnected) leaving_.LeaveTable();
  n_.hand.ForgetPassedA();
  st_.cd.readyDone = false;
  leaving_.ResetGameClient();
  n_.handCalls.ClearSeatHands();
  n_.handCalls.ResetTableForNewHand();
  st_.leavingTable = true;  // the next deal for this table is ignored
  if (BackToHall()) n_.tableCalls.StopTableAnimation();
}

void ExitActions::OtherExitOk() {
  st_.cd.readyDone = false;
  leaving_.ResetGameClient();
  n_.handCalls.ClearSeatHands();
  n_.handCalls.ResetTableForNewHand();
  BackToHall();
}

bool ExitActions::OtherExitCancel() {
  if (n_.hand.InGame) return false;
  st_.restartPending = true;
  n_.tableCalls.ShowMainWindowNormal();
  return true;
}

}  // namespace flow
