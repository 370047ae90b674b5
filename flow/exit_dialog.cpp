/*
 * Turns the exit dialogs' buttons into leaves, each with its own cause, or into an armed restart.
 */
#include "flow/exit_dialog.h"

namespace flow {

ExitActions::ExitActions(session::State& st, const hand::State& hand, table::MainForm& form,
                         Leaving& leaving)
    : st_(st), hand_(hand), form_(form), leaving_(leaving) {}

void ExitActions::ConfirmLeave() { leaving_.Leave(LeaveCause::kExitConfirmed); }

void ExitActions::OtherExitOk() { leaving_.Leave(LeaveCause::kOtherExitOk); }

bool ExitActions::OtherExitCancel() {
  if (hand_.InGame) return false;
  // No leave starts here; the table stays as it is.
  st_.restartPending = true;
  form_.SetWindowState(0);  // normal
  return true;
}

}  // namespace flow
