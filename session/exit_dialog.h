#pragma once
// What the two exit dialogs do: the player's confirmation of leaving (frmExit), and the notice
// that the game at this table is over (frmOtherExit). The windows themselves only call these.
#include "session/hall_link.h"
#include "session/leave.h"

namespace session {

class ExitActions {
 public:
  ExitActions(State& st, Transport& transport, Leaving& leaving, HallWindow& hall, Hooks& hooks,
              Neighbours n);

  // frmExit shows its in-hand picture (Pic2) only during a hand, and never in watch mode.
  static bool ShowsInHandPicture(bool inGame, bool watchMode) { return inGame && !watchMode; }

  // frmExit's confirm: leave, reset, back to the hall (or end when the hall is gone).
  void ConfirmLeave();
  // frmOtherExit's OK: reset without a leave record, back to the hall.
  void OtherExitOk();
  // frmOtherExit's cancel; false (nothing done, the dialog stays) while a hand runs.
  bool OtherExitCancel();
  // The main window minimised and the hall's restored; the program ends instead when the hall
  // is gone (false then).
  bool BackToHall();

 private:
  State& st_;
  Transport& transport_;
  Leaving& leaving_;
  HallWindow& hall_;
  Hooks& hooks_;
  Neighbours n_;
};

}  // namespace session
