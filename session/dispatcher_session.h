#pragma once
// The session layer as the dispatcher reaches it: the clock, the connection's close, the hall
// window, the end at the hall, leaving the table, message boxes and the end of the program.
#include <string>

#include "platform/clock.h"

namespace session {

class Flow;

class DispatcherSession {
 public:
  explicit DispatcherSession(Flow& flow) : flow_(&flow) {}

  platform::Clock& Clock();
  void CloseSocket();

  void PostHallMessage(int msg);
  void MinimizeHallWindow();
  void RestoreHallWindow();
  // Restores the hall window and ends the program.
  void RestoreHallAndEnd();

  void LeaveTable();

  // True once the program has been ended; callers return at once.
  bool Ended() const;
  void ShowMessage(const std::string& text);
  void EndProgram();

 private:
  Flow* flow_;
};

}  // namespace session
