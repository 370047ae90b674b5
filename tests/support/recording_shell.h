#pragma once
// A shell that records message boxes and the end of the program instead of showing or doing them.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "flow/shell.h"

namespace flow {

class RecordingShell : public Shell {
 public:
  // A box is answered at once, as by a player who closes it straight away; with answerAtOnce off
  // its answer waits for Answer. Boxes are numbered in the order they open.
  BoxId MessageBox(const std::string& text, const std::string& title,
                   std::function<void()> answered) override {
    boxes.push_back(title + ": " + text);
    open.push_back(!answerAtOnce);
    closedByClient.push_back(false);
    if (answerAtOnce) {
      answers.emplace_back();
      if (answered) answered();
    } else {
      answers.push_back(std::move(answered));
    }
    return boxes.size() - 1;
  }
  // The player closes the i-th box; a box closed already does nothing.
  void Answer(size_t i) {
    std::function<void()> answered = std::move(answers.at(i));
    answers.at(i) = nullptr;
    open.at(i) = false;
    if (answered) answered();
  }
  // The client takes the box down: its answer never runs.
  void CloseBox(BoxId i) override {
    if (i >= boxes.size() || !open[i]) return;
    answers[i] = nullptr;
    open[i] = false;
    closedByClient[i] = true;
  }
  // The boxes on screen.
  size_t OpenBoxes() const { return static_cast<size_t>(std::count(open.begin(), open.end(), true)); }
  void EndProgram(int code) override {
    ++ends;
    exitCode = code;
    if (onEnd) onEnd();
  }
  bool TakeInstanceLock() override { return !otherInstance; }

  std::vector<std::string> boxes;  // "title: text"
  bool answerAtOnce = true;
  std::vector<std::function<void()>> answers;  // by box; empty once answered or closed
  std::vector<bool> open;                      // by box: still on screen
  std::vector<bool> closedByClient;            // by box: the client took it down
  int ends = 0;
  int exitCode = -1;  // the last end's
  std::function<void()> onEnd;  // a look at the client as the program ends
  bool otherInstance = false;
};

}  // namespace flow
