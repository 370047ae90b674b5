#pragma once
// The Qt side of start-up: message boxes, the end of the program, the one-instance lock in the
// runtime folder.
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "flow/shell.h"

namespace flow {

class QtShell : public Shell {
 public:
  // lockPath: the lock that marks a running client; by default in the runtime folder.
  // Qt's own texts (a box's button, a text box's menu) read in Chinese while the shell lives.
  explicit QtShell(std::string lockPath = DefaultLockPath());
  ~QtShell() override;

  BoxId MessageBox(const std::string& text, const std::string& title,
                   std::function<void()> answered = {}) override;
  void CloseBox(BoxId box) override;
  // Ends at once, as the program does when the hall is gone; the lock of a dead process is
  // taken over by the next start.
  void EndProgram(int exitCode) override;
  bool TakeInstanceLock() override;

  static std::string DefaultLockPath();

 private:
  QLockFile lock_;
  QTranslator qtTexts_;
  std::vector<QPointer<QMessageBox>> boxes_;  // by BoxId; null once closed
};

// The hall's command line as one text: the program's arguments joined by spaces.
std::string CommandLineText(int argc, char** argv);

}  // namespace flow
