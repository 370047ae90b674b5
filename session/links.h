#pragma once
// What the session layer reads of, and calls into, the rest of the client. The client binds these
// to the owning subsystems; every call has a do-nothing default so that tests override only what
// they watch.
#include <cstdint>
#include <string>

#include "session/record.h"

namespace session {

// Values owned by other subsystems that the queueing routines and the login step read.
class Peers {
 public:
  virtual ~Peers() = default;
  virtual bool InGame() = 0;
  virtual uint8_t optcheck() = 0;
  virtual SessionTagBytes SessionTag() = 0;
  // The chat text waiting to be sent (UTF-8); chat records consume it.
  virtual std::string& ChatText() = 0;
  virtual std::string ownName() = 0;  // the own seat's account name
  virtual uint8_t ownSeat() = 0;      // the own seat bit
};

// Peers held as plain values; for tests, and for the client until the owners exist.
class LocalPeers : public Peers {
 public:
  bool InGame() override { return inGame; }
  uint8_t optcheck() override { return optcheckValue; }
  SessionTagBytes SessionTag() override { return tag; }
  std::string& ChatText() override { return chatText; }
  std::string ownName() override { return name; }
  uint8_t ownSeat() override { return seat; }

  bool inGame = false;
  uint8_t optcheckValue = 0;
  SessionTagBytes tag{};
  std::string chatText;
  std::string name;
  uint8_t seat = 0;
};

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
  virtual void JieMa_Ctrl(Record& message) { (void)message; }
  virtual void ChatBlink() {}   // every 8th tick
  virtual void Countdowns() {}  // tribute, clock reveal, turn, ready, watch-cards
  virtual void PropPollSteps() {}
  virtual void DisplaySteps() {}  // emoticon expiry, VIP badges
  // After a tick that ran to its end.
  virtual void TickEnded() {}
  // The props plug-in's rec_state(3, connected), only while it is active.
  virtual void PropRecState(bool connected) { (void)connected; }
  // Creates the reconnection controller, which makes the relogin attempts.
  virtual void LoadReconnect() {}
  virtual void MinimizeMainWindow() {}
  // Ends the program at once; the caller returns without further work.
  virtual void EndProgram() {}
  // A message box with an OK button.
  virtual void ShowMessage(const std::string& text) { (void)text; }
  // Clears the first system message line and writes text into it.
  virtual void SetSysmsg0(const std::string& text) { (void)text; }
};

}  // namespace session
