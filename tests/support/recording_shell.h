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
  // A box is answered at once, as by a player who closes it straight away; with answerAtOnce off
  // its answer waits for Answer.
  void MessageBox(const std::string& text, const std::string& title,
                  std::function<void()> answered) override {
    boxes.push_back(title + ": " + text);
    if (answerAtOnce) {
      answers.emplace_back();
      if (answered) answered();
    } else {
      answers.push_back(std::move(answered));
    }
  }
  // Closes the i-th box (in the order the boxes opened); a box closed already does nothing.
  void Answer(size_t i) {
    std::function<void()> answered = std::move(answers.at(i));
    answers.at(i) = nullptr;
    if (answered) answered();
  }
  void EndProgram() override {
    ++ends;
    if (onEnd) onEnd();
  }
  bool TakeInstanceLock() override { return !otherInstance; }

  std::vector<std::string> boxes;  // "title: text"
  bool answerAtOnce = true;
  std::vector<std::function<void()>> answers;  // by box; empty once answered
  int ends = 0;
  std::function<void()> onEnd;  // a look at the client as the program ends
  bool otherInstance = false;
};

}  // namespace flow
