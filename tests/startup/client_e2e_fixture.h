#pragma once
// The whole client started as the hall starts it, with the local hall folder, against the
// scripted server and the stand-in hall; its per-user data in the test's private folder.
#include "app/client.h"
#include "tests/economy/hall_folder.h"
#include "tests/startup/e2e_fixture.h"

namespace session_test {

class ClientEndToEnd : public EndToEndTest {
 protected:
  // programFolder: where the client looks for its props plug-in; the program's own when empty.
  explicit ClientEndToEnd(const char* hallName, const std::string& programFolder = "")
      : EndToEndTest(hallName), client(Options(programFolder)) {
    client.tableCalls->screenSize = [] { return QSize(1280, 1024); };
    options.hallFolder = economy_test::HallFolder();
  }
  app::ClientOptions Options(const std::string& programFolder) {
    app::ClientOptions o;
    o.programFolder = programFolder;
    o.clock = &clock;
    o.hallDir = hallDir.toStdString();
    o.lockPath = (hallDir + "/client.lock").toStdString();
    o.shell = &shell;
    o.dataDir = hallDir.toStdString();
    return o;
  }
  bool Start() {
    std::string line = CommandLine();
    char program[] = "luodui";
    char* argv[] = {program, line.data(), nullptr};
    return client.Start(2, argv);
  }
  bool Drive(const std::function<bool()>& done) {
    const uint32_t start = clock.TickMs();
    while (!done()) {
      if (clock.TickMs() - start > 20000) return false;
      clock.Advance(10);
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      srv->Poll();
    }
    return true;
  }
  table::MainForm& form() { return *client.mainForm; }
  app::Client client;
};

}  // namespace session_test
