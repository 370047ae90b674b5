#pragma once
// What Qt's log gets while a KeptLog lives, kept instead of printed. One at a time.
#include <QtGlobal>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class KeptLog {
 public:
  KeptLog() : previous_(qInstallMessageHandler(Keep)) { current_ = this; }
  ~KeptLog() {
    qInstallMessageHandler(previous_);
    current_ = nullptr;
  }
  KeptLog(const KeptLog&) = delete;
  KeptLog& operator=(const KeptLog&) = delete;

  std::vector<std::string> lines;

  // The lines that begin with `prefix`: what one part of the program said.
  std::vector<std::string> Starting(std::string_view prefix) const {
    std::vector<std::string> said;
    for (const std::string& line : lines) {
      if (line.starts_with(prefix)) said.push_back(line);
    }
    return said;
  }

 private:
  static void Keep(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (current_) current_->lines.push_back(text.toStdString());
  }

  static inline KeptLog* current_ = nullptr;
  QtMessageHandler previous_;
};

}  // namespace platform
