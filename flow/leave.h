#pragma once
// Leaving the table and returning the client to the state of a fresh start.
#include "flow/owners.h"
#include "session/transport.h"

namespace flow {

class Leaving {
 public:
  Leaving(session::State& st, session::Transport& transport, Owners& o);

  // Tells the server that the player leaves (when connected), stops the main loop, the
  // keep-alive and the connection watch, ends the hand's waits, waits for the record to go out
  // and clears the hand's marks.
  void LeaveTable();

  // Ends the hand's waits, closes the connection and clears seats, players, panels, timers and
  // flags; minimises the main window, so the hall is in front again.
  void ResetGameClient();

  // A socket that still reports connected after the close is not waited for longer than this.
  uint32_t closeWaitLimitMs = 5000;

 private:
  void StopLoop();

  session::State& st_;
  session::Transport& transport_;
  Owners& o_;
};

// Automatic play off: its overlay hidden, the flag cleared.
void SwitchAutoPlayOff(Owners& o);

}  // namespace flow
