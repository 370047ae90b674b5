/*
 * Carries out the choices of the two exit dialogs by running the leave, the client reset, the hand
 * clean-up and the return to the hall in a fixed order. Confirming may send a leave record first;
 * the other dialog's OK goes straight to the reset.
 */
#include "session/exit_dialog.h"

#include "platform/waits.h"

namespace session {
namespace {
constexpr float kPropUpdateWait = 0.25f;
}  // namespace

ExitActions::ExitActions(Transport& transport, Leaving& leaving, HallWindow& hall, Hooks& hooks,
                         Neighbours n)
    : transport_(transport), leaving_(leaving), hall_(hall), hooks_(hooks), n_(n) {}

bool ExitActions::BackToHall() {
  if (!hall_.HallWindowPresent()) {
    hooks_.EndProgram();
    return false;
  }
  n_.table.MinimizeMainWindow();
  hall_.RestoreHallWindow();
  return true;
}

void ExitActions::ConfirmLeave() {
  if (n_.economy.PropState() > 0) {
    n_.economy.UpdataMyProp();
    platform::WaitSeconds(transport_.clock(), kPropUpdateWait);
  }
  // Asked after the wait, during which the link may drop. Leaving must precede the reset, which
  // closes the socket and zeroes the seat that the leave record carries.
  if (transport_.socket().State() == platform::Socket::kConnected) leaving_.LeaveTable();
  n_.table.passedA() = false;
  n_.table.readyDone() = false;
  leaving_.ResetGameClient();
  n_.hand.ClearSeatHands2();
  n_.hand.ResetTableForNewHand();
  n_.dispatch.leavingTable() = true;  // the next deal for this table is ignored
  // When the hall is gone the program has been ended, so the table is not touched again.
  if (BackToHall()) n_.table.StopTableAnimation();
}

void ExitActions::OtherExitOk() {
  n_.table.readyDone() = false;
  leaving_.ResetGameClient();
  n_.hand.ClearSeatHands2();
  n_.hand.ResetTableForNewHand();
  BackToHall();
}

bool ExitActions::OtherExitCancel() {
  if (n_.hand.InGame()) return false;
  n_.table.restartPending() = true;
  n_.table.ShowMainWindowNormal();
  return true;
}

}  // namespace session
