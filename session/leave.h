#pragma once
// Leaving the table and returning the client to the state of a fresh start.
#include "cards/state.h"
#include "session/countdowns.h"
#include "session/display_steps.h"
#include "session/neighbours.h"
#include "session/transport.h"

namespace session {

class Leaving {
 public:
  Leaving(State& st, Transport& transport, cards::State& cards, CountdownState& cd,
          DisplayState& ds, Neighbours n);

  // Tells the server that the player leaves (when connected), stops the main loop, the
  // keep-alive and the connection watch, waits for the record to go out and clears the hand's
  // marks.
  void LeaveTable();

  // Closes the connection and clears seats, players, panels, timers and flags; minimises the
  // main window, so the hall is in front again.
  void ResetGameClient();

  // A socket that still reports connected after the close is not waited for longer than this.
  uint32_t closeWaitLimitMs = 5000;

 private:
  void StopLoop();

  State& st_;
  Transport& transport_;
  cards::State& cards_;
  CountdownState& cd_;
  DisplayState& ds_;
  Neighbours n_;
};

}  // namespace session
