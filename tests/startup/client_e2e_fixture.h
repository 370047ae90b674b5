#pragma once
// The whole client object started as the hall starts it, against the scripted server and the
// stand-in hall, on the fake clock.
#include "app/client.h"
#include "tests/startup/e2e_fixture.h"

namespace session_test {

class ClientStartup : public EndToEndTest {
 protected:
  // The hall's folder is named for the test binary, so that binaries run side by side.
  explicit ClientStartup(const char* hallName = "client_startup")
      : EndToEndTest(hallName), client(Options()) {
    client.tableCalls->screenSize = [] { return QSize(1280, 1024); };
  }
  app::ClientOptions Options() {
    app::ClientOptions o;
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
