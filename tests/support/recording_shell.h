#pragma once
// A shell that records message boxes and the end of the program instead of showing or doing them.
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
      if (answered) answered();
    } else {
      answers.push_back(std::move(answered));
    }
  }
  // Closes the box the i-th kept answer belongs to (in the order the boxes opened).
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
  std::vector<std::function<void()>> answers;  // kept while answerAtOnce is off
  int ends = 0;
  std::function<void()> onEnd;  // a look at the client as the program ends
  bool otherInstance = false;
};

}  // namespace flow
