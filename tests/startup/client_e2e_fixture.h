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
  // programFolder: where chat.ini, the sound folders and the props plug-in are; the program's
  // own when empty.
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
  table::TableControls& ui() { return table::Ui(*client.mainForm); }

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

// The client in a game against the server's bots: every wait of the client (its animations, the
// pause before a pass) lets the server run.
class GameEndToEnd : public ClientEndToEnd {
 protected:
  explicit GameEndToEnd(const char* hallName, const std::string& programFolder = {})
      : ClientEndToEnd(hallName, programFolder) {
    clock.onPump = [this] {
      QCoreApplication::processEvents();
      if (srv) srv->Poll();
    };
  }
  ~GameEndToEnd() override { clock.onPump = nullptr; }

  // Moves the clock in 10 ms steps until `done`; false after `maxMs` of fake time or when the
  // scenario fails. The server answers in the same step, so no step waits for the sockets.
  bool RunUntil(const std::function<bool()>& done, uint32_t maxMs) {
    const uint32_t start = clock.TickMs();
    while (!done()) {
      if (srv->Failed() || clock.TickMs() - start > maxMs) return false;
      Step();
    }
    return true;
  }
  // The client's plays and passes the server has received.
  std::vector<session::Record> ClientMoves() {
    std::vector<session::Record> out;
    for (const session::Record& r : srv->Received()) {
      if (r[session::kCmdOffset] == session::kCmdPlay) out.push_back(r);
    }
    return out;
  }
};

}  // namespace session_test
