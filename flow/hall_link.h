#pragma once
// Answering the hall's messages.
#include <string>

#include "flow/leave.h"
#include "flow/owners.h"
#include "platform/hall.h"
#include "session/links.h"
#include "session/transport.h"

namespace flow {

// Hall messages, in both directions.
constexpr int kHallLeave = 1024;
constexpr int kHallInHand = 1125;
constexpr int kHallOnline = 1126;

// What a hall message asks of the client.
struct HallDecision {
  bool handled = false;  // one of the hall's messages; others go on unchanged
  int reply = 0;         // posted back to the hall; 0 none
  bool leaveAndReset = false;
  bool reconnect = false;
  bool operator==(const HallDecision&) const = default;
};

// hallPresent is the result of the lookup the 1125 and 771 queries make.
HallDecision DecideHallMessage(int msg, bool inGame, bool disconnectFlag, bool hallPresent);

// The main window's handler of the hall's messages.
class HallMessages {
 public:
  HallMessages(platform::HallLink& link, session::State& st, session::Transport& transport,
               Leaving& leaving, Owners& o);

  // Returns whether the message was one of the hall's.
  bool MainWndProc(const platform::HallFrame& frame);

  // Reconnects and logs in again, from a fresh start (the hall's message 22).
  void Reconnect();
  // Leaves the table when connected, then resets the client.
  void LeaveAndReset();

 private:
  platform::HallLink& link_;
  session::State& st_;
  session::Transport& transport_;
  Leaving& leaving_;
  Owners& o_;
};

}  // namespace flow
