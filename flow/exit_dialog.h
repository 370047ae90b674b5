#pragma once
// What the two exit dialogs do: the player's confirmation of leaving (frmExit), and the notice
// that the game at this table is over (frmOtherExit). The windows themselves only call these.
#include "flow/leave.h"
#include "table/session_life.h"

namespace flow {

class ExitActions : public table::ExitButtons {
 public:
  ExitActions(session::State& st, const hand::State& hand, table::MainForm& form,
              Leaving& leaving);

  // frmExit's confirm: leave, reset, back to the hall (or end when the hall is gone).
  void ConfirmLeave() override;
  // frmOtherExit's OK: reset without a leave record, back to the hall.
  void OtherExitOk() override;
  // frmOtherExit's cancel; false (nothing done, the dialog stays) while a hand runs.
  bool OtherExitCancel() override;

 private:
  session::State& st_;
  const hand::State& hand_;
  table::MainForm& form_;
  Leaving& leaving_;
};

}  // namespace flow
