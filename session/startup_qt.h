#pragma once
// The Qt side of start-up: message boxes, the end of the program, the one-instance lock in the
// runtime folder, and the timer that runs the session layer's timers.
#include <QLockFile>
#include <QTimer>
#include <memory>
#include <string>

#include "session/startup.h"

namespace session {

class QtShell : public Shell {
 public:
  // lockPath: the lock that marks a running client; by default in the runtime folder.
  explicit QtShell(std::string lockPath = DefaultLockPath());

  void MessageBox(const std::string& text, const std::string& title) override;
  // Ends at once, as the program does when the hall is gone; the lock of a dead process is
  // taken over by the next start.
  void EndProgram() override;
  bool TakeInstanceLock() override;

  static std::string DefaultLockPath();

 private:
  QLockFile lock_;
};

// Looks at the session layer's timers every few milliseconds, well under the 50 ms tick.
class FlowDriver {
 public:
  explicit FlowDriver(Flow& flow, int pollMs = 10);

 private:
  QTimer timer_;
};

// The hall's command line as one text: the program's arguments joined by spaces.
std::string CommandLineText(int argc, char** argv);

}  // namespace session
