#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace flow {

// The program's exit codes: the client's own end, and a start-up it refused.
constexpr int kExitEnded = 0, kExitRefused = 1;

// The process around the client: message boxes, the end of the program, the one-instance lock.
class Shell {
 public:
  using BoxId = uint64_t;

  virtual ~Shell() = default;
  // A message box with an OK button, modal to the program; returns at once, and `answered` runs
  // when the player closes it.
  virtual BoxId MessageBox(const std::string& text, const std::string& title,
                           std::function<void()> answered = {}) = 0;
  // Takes a box down where it is still open; its answer does not run.
  virtual void CloseBox(BoxId box) = 0;
  // Ends the program with an exit code; callers return at once and do nothing more.
  virtual void EndProgram(int exitCode) = 0;
  // Takes the lock that only one running client may hold; false when another holds it.
  virtual bool TakeInstanceLock() = 0;
};

}  // namespace flow
