#pragma once
// What the two exit dialogs do: the player's confirmation of leaving (frmExit), and the notice
// that the game at this table is over (frmOtherExit). The windows themselves only call these.
#include "flow/hall_link.h"
#include "flow/leave.h"
#include "flow/owners.h"
#include "session/hall_window.h"
#include "table/session_life.h"

namespace flow {

class ExitActions : public table::ExitButtons {
 public:
  ExitActions(session::State& st, session::Transport& transport, Leaving& leaving,
              session::HallWindow& hall, session::Hooks& hooks, Owners& o);

  // frmExit's confirm: leave, reset, back to the hall (or end when the hall is gone).
  void ConfirmLeave() override;
  // frmOtherExit's OK: reset without a leave record, back to the hall.
  void OtherExitOk() override;
  // frmOtherExit's cancel; false (nothing done, the dialog stays) while a hand runs.
  bool OtherExitCancel() override;
  // The main window minimised and the hall's restored; the program ends instead when the hall
  // is gone (false then).
  bool BackToHall();

 private:
  session::State& st_;
  session::Transport& transport_;
  Leaving& leaving_;
  session::HallWindow& hall_;
  session::Hooks& hooks_;
  Owners& o_;
};

}  // namespace flow
