#pragma once
// A log that says a line once however often it comes in a row: the repeats are only counted, and
// their count ("<line> ×N", N times in all) is said before the next other line, or by Flush.
// The stand-in hall and the stand-in props plug-in log through it, so that a message or a call
// that comes many times a second does not fill the terminal. Plain C++.
#include <string>
#include <vector>

namespace tools {

class RepeatedLines {
 public:
  // What to say for the line, in order: nothing while it repeats the last one.
  std::vector<std::string> Take(const std::string& line) {
    if (count_ > 0 && line == last_) {
      ++count_;
      return {};
    }
    std::vector<std::string> said = Flush();
    last_ = line;
    count_ = 1;
    said.push_back(line);
    return said;
  }

  // The count of repeats not yet said. The next line is said even when it is the same again.
  std::vector<std::string> Flush() {
    std::vector<std::string> said;
    if (count_ > 1) said.push_back(last_ + " ×" + std::to_string(count_));
    count_ = 0;
    return said;
  }

  // Repeats are counted that Flush would say.
  bool Holding() const { return count_ > 1; }

 private:
  std::string last_;
  int count_ = 0;  // the times the last line came in a row; 0 once its count is said
};

}  // namespace tools
