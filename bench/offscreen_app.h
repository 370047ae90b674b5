#pragma once
// The one QApplication of a benchmark binary, on the offscreen platform. Made once and left to
// the end of the process: Qt's own statics go before it could.
#include <QApplication>
#include <string>

namespace bench {

inline QApplication& OffscreenApp(const char* programName) {
  static std::string name = programName;
  static int argc = 1;
  static char* argv[] = {name.data(), nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace bench
