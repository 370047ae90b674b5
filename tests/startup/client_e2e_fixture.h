#pragma once
// The whole client started as the hall starts it, with the local hall folder, against the
// scripted server and the stand-in hall; its per-user data in the test's private folder, its
// sound on a recording fake.
#include "app/client.h"
#include "tests/economy/hall_folder.h"
#include "tests/startup/e2e_fixture.h"

namespace session_test {

class ClientEndToEnd : public EndToEndTest {
 protected:
  // programFolder: where chat.ini and the sound folders are; the program's own when empty.
  explicit ClientEndToEnd(const char* hallName, const std::string& programFolder = {})
      : EndToEndTest(hallName), client(Options(programFolder)) {
    client.tableCalls->screenSize = [] { return QSize(1280, 1024); };
    options.hallFolder = economy_test::HallFolder();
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

  platform::FakeSound sound;
  app::Client client;

 private:
  app::ClientOptions Options(const std::string& programFolder) {
    app::ClientOptions o;
    o.clock = &clock;
    o.sound = &sound;
    o.hallDir = hallDir.toStdString();
    o.lockPath = (hallDir + "/client.lock").toStdString();
    o.shell = &shell;
    o.dataDir = hallDir.toStdString();
    o.programFolder = programFolder;
    return o;
  }
};

}  // namespace session_test
