#include "flow/exit_dialog.h"

#include "platform/waits.h"
#include "table/table_animation.h"

namespace flow {
namespace {
constexpr float kPropUpdateWait = 0.25f;
}  // namespace

ExitActions::ExitActions(session::State& st, session::Transport& transport, Leaving& leaving,
                         session::HallWindow& hall, session::Hooks& hooks, Owners& o)
    : st_(st), transport_(transport), leaving_(leaving), hall_(hall), hooks_(hooks), o_(o) {}

bool ExitActions::BackToHall() {
  if (!hall_.HallWindowPresent()) {
    hooks_.EndProgram();
    return false;
  }
  o_.form.SetWindowState(1);  // minimised
  hall_.RestoreHallWindow();
  return true;
}

void ExitActions::ConfirmLeave() {
  if (o_.economy.PropState > 0) {
    o_.economyModule.plugin.UpdataMyProp();
    platform::WaitSeconds(transport_.clock(), kPropUpdateWait);
  }
  if (transport_.socket().State() == platform::Socket::kConnected) leaving_.LeaveTable();
  o_.hand.ForgetPassedA();
  st_.cd.readyDone = false;
  leaving_.ResetGameClient();
  o_.game.ClearSeatHands();
  o_.game.ResetTableForNewHand();
  st_.leavingTable = true;  // the next deal for this table is ignored
  if (BackToHall() && o_.table.aniPlaying) table::TableAnimation(o_.form, o_.table).Stop();
}

void ExitActions::OtherExitOk() {
  st_.cd.readyDone = false;
  leaving_.ResetGameClient();
  o_.game.ClearSeatHands();
  o_.game.ResetTableForNewHand();
  BackToHall();
}

bool ExitActions::OtherExitCancel() {
  if (o_.hand.InGame) return false;
  st_.restartPending = true;
  o_.form.SetWindowState(0);  // normal
  return true;
}

}  // namespace flow
