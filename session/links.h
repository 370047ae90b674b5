#pragma once
// How the session layer's own parts call each other: the transport reaches the hall window and
// the rest of the flow through these. Every call has a do-nothing default so that tests of the
// transport override only what they watch.
#include <string>

#include "platform/clock.h"
#include "session/record.h"

namespace session {

// The hall window, as the transport uses it; the hall link fills it in.
class HallPort {
 public:
  virtual ~HallPort() = default;
  virtual void PostHallMessage(int msg) { (void)msg; }
  // A fresh lookup of the hall window by its caption; false when it is gone.
  virtual bool HallWindowPresent() { return true; }
  virtual void RestoreHallWindow() {}
};

// Calls from the main loop and the socket events into other subsystems and the windows.
class Hooks {
 public:
  virtual ~Hooks() = default;
  // Tick steps of other subsystems, in tick order.
  virtual void PerTickWork() {}  // tournament clock, lottery, jade and prize displays
  // Each record as it leaves the receive ring, in order of arrival.
  virtual void KeepSessionTag(const Record& message) { (void)message; }
  // The dispatcher's branch for a record whose tag has been taken.
  virtual void JieMa_Ctrl(Record& message) { (void)message; }
  virtual void ChatBlink() {}   // every 8th tick
  virtual void Countdowns() {}  // tribute, clock reveal, turn, ready, watch-cards
  virtual void PropPollSteps() {}
  virtual void DisplaySteps() {}  // emoticon expiry, VIP badges
  // When the steps above have work in a tick (0: the next one; platform::kNoDeadline: none in
  // sight) and which of them, beside the transport's own. It reads only states: the clock may
  // ask while the flow's parts are being destroyed.
  virtual platform::Work NextTickWork() { return {}; }
  // The props plug-in's rec_state(3, connected), only while it is active.
  virtual void PropRecState(bool connected) { (void)connected; }
  // Creates the reconnection controller, which makes the relogin attempts.
  virtual void LoadReconnect() {}
  virtual void MinimizeMainWindow() {}
  // Ends the program at once; the caller returns without further work.
  virtual void EndProgram() {}
  // The hall window back, then the program ended (unless restoring it already ended it).
  virtual void RestoreHallAndEnd() {}
  // The proxy failed a connection that is not a relogin attempt's: a box with an OK button, which
  // belongs to that connection.
  virtual void ShowProxyFailure(const std::string& text) { (void)text; }
  // A fresh login was not answered in time, or its connection never stood: the link may still
  // carry the answer, so the player is asked.
  virtual void LoginTimedOut() {}
  // A fresh login's connection ended before its answer: nothing of it follows. `told`: the
  // player has been told already (the proxy's box).
  virtual void LoginLost(bool told) { (void)told; }
  // Clears the first system message line and writes text into it.
  virtual void SetSysmsg0(const std::string& text) { (void)text; }
};

}  // namespace session
