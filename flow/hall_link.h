#pragma once
// Answering the hall's messages.
#include "flow/hall_decision.h"
#include "flow/leave.h"
#include "platform/hall.h"
#include "session/transport.h"
#include "table/session_life.h"

namespace flow {

// The main window's handler of the hall's messages.
class HallMessages {
 public:
  HallMessages(platform::HallLink& link, session::State& st, session::Transport& transport,
               Leaving& leaving, const hand::State& hand, table::StateSteps tableSteps,
               table::MainForm& form, table::SessionLife& life);

  // Returns whether the message was one of the hall's.
  bool MainWndProc(const platform::HallFrame& frame);

  // Reconnects and logs in again, from a fresh start (the hall's message 22).
  void Reconnect();

 private:
  platform::HallLink& link_;
  session::State& st_;
  session::Transport& transport_;
  Leaving& leaving_;
  const hand::State& hand_;
  table::StateSteps tableSteps_;
  table::MainForm& form_;
  table::SessionLife& life_;
};

}  // namespace flow
