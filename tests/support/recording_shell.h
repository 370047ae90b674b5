#pragma once
// A shell that records message boxes and the end of the program instead of showing or doing them.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "flow/startup.h"

namespace flow {

class RecordingShell : public Shell {
 public:
  void MessageBox(const std::string& text, const std::string& title) override {
    boxes.push_back(title + ": " + text);
  }
  void EndProgram() override {
    ++ends;
    if (onEnd) onEnd();
  }
  bool TakeInstanceLock() override { return !otherInstance; }

  // Stand-ins for the boxes that keep their answer for later: a box here returns when shown,
  // as if answered at once, so neither does anything yet.
  bool answerAtOnce = true;
  void Answer(size_t) {}

  std::vector<std::string> boxes;  // "title: text"
  int ends = 0;
  std::function<void()> onEnd;  // a look at the client as the program ends
  bool otherInstance = false;
};

}  // namespace flow
