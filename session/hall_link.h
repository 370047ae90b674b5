#pragma once
// The client's side of the hall link: finding the hall window by its caption, restoring,
// minimising and posting to it, and answering the hall's messages.
#include <string>

#include "platform/hall.h"
#include "session/leave.h"
#include "session/links.h"
#include "session/neighbours.h"
#include "session/transport.h"

namespace session {

// Hall messages, in both directions.
constexpr int kHallLeave = 1024;
constexpr int kHallInHand = 1125;
constexpr int kHallOnline = 1126;

// The hall window as the rest of the session layer uses it. Every call is a fresh lookup.
class HallWindow : public HallPort {
 public:
  // The caption is the session's hallCaption.
  HallWindow(State& st, platform::HallLink& link, Hooks& hooks);

  // Nothing is posted while the caption is empty or when no hall answers.
  void PostHallMessage(int msg) override;
  // True also while the caption is empty, so that nothing ends for want of a caption.
  bool HallWindowPresent() override;
  // Both end the program when the hall is gone; nothing while the caption is empty.
  void RestoreHallWindow() override;
  void MinimizeHallWindow();

 private:
  State& st_;
  platform::HallLink& link_;
  Hooks& hooks_;
};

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
  HallMessages(platform::HallLink& link, State& st, Transport& transport, Leaving& leaving,
               Neighbours n);

  // Returns whether the message was one of the hall's.
  bool MainWndProc(const platform::HallFrame& frame);

  // Reconnects and logs in again, from a fresh start (the hall's message 22).
  void Reconnect();
  // Leaves the table when connected, then resets the client.
  void LeaveAndReset();

 private:
  platform::HallLink& link_;
  State& st_;
  Transport& transport_;
  Leaving& leaving_;
  Neighbours n_;
};

}  // namespace session
