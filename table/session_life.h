#pragma once
// What the table's handlers, the hand's displays and the dispatcher ask of the session's life
// (start-up, leaving, the exit dialogs, the end of the program), which sits above them and
// drives them; the life implements it. The exit dialogs' buttons call ExitButtons.
#include <string>

#include "platform/clock.h"
#include "session/session_events.h"

namespace table {

class SessionLife {
 public:
  virtual ~SessionLife() = default;

  virtual platform::Clock& Clock() = 0;
  virtual void CloseSocket() = 0;

  virtual void PostHallMessage(int msg) = 0;
  virtual void MinimizeHallWindow() = 0;
  virtual void RestoreHallWindow() = 0;
  // Restores the hall window and ends the program.
  virtual void RestoreHallAndEnd() = 0;

  // A session event met: what it does to the session's pending work and to the hand, as one
  // table says (flow/session_table.h).
  virtual void Meet(session::SessionEvent e) = 0;

  virtual void LeaveTable() = 0;
  // Ends the hand's waits, closes the connection and clears the table; the hall in front again.
  virtual void ResetGameClient() = 0;
  // Back to the hall with the client reset, as after the dialog that ends the game here: the
  // table cleared, the main window minimised and the hall's restored (the program ends instead
  // when the hall is gone).
  virtual void LeaveForHall() = 0;

  // True once the program has been ended; callers return at once.
  virtual bool Ended() const = 0;
  // A box with the text; the program ends when the player has closed it.
  virtual void EndProgramAfter(const std::string& text) = 0;
  virtual void EndProgram() = 0;
};

// The exit dialogs' buttons.
class ExitButtons {
 public:
  virtual ~ExitButtons() = default;
  // frmExit's confirm: leave, reset, back to the hall (or end when the hall is gone).
  virtual void ConfirmLeave() = 0;
  // frmOtherExit's OK: reset without a leave record, back to the hall.
  virtual void OtherExitOk() = 0;
  // frmOtherExit's cancel; false (nothing done, the dialog stays) while a hand runs.
  virtual bool OtherExitCancel() = 0;
};

}  // namespace table
