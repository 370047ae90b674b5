#pragma once
// The whole client started as the hall starts it, with the local hall folder, against the
// scripted server and the stand-in hall; its per-user data in the test's private folder, its
// sound on a recording fake.
#include "table/controls.h"
#include "tests/economy/hall_folder.h"
#include "tests/flow/e2e_fixture.h"
#include "tests/support/clock_driver.h"
#include "tests/support/fake_sound.h"
#include "tests/support/test_client.h"

namespace session_test {

class ClientEndToEnd : public EndToEndTest {
 protected:
  // programFolder: where chat.ini, the sound folders and the props plug-in are; the program's
  // own when empty.
  explicit ClientEndToEnd(const char* hallName, const std::string& programFolder = {})
      : EndToEndTest(hallName),
        client(app::testing::OnFakes(fakes, {.dataDir = hallDir.toStdString(),
                                             .programFolder = programFolder,
                                             .clock = &clock,
                                             .shell = &shell,
                                             .hallDir = hallDir.toStdString()})) {
    app::testing::OnTestScreen(client);
    options.hallFolder = economy_test::HallFolder();
  }
  bool Start() {
    std::string line = CommandLine();
    char program[] = "luodui";
    char* argv[] = {program, line.data(), nullptr};
    return client.Start(2, argv);
  }
  bool Drive(const std::function<bool()>& done) {
    return app::testing::RunClockUntil(clock, done, 20000, [this] {
      clock.Advance(10);
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      srv->Poll();
      return true;
    });
  }
  table::MainForm& form() { return *client.mainForm; }
  table::TableControls& ui() { return table::Ui(*client.mainForm); }

  app::testing::ClientFakes fakes;  // its sound; the clock and shell are the session's
  platform::FakeSound& sound = fakes.sound;
  app::Client client;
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
    return app::testing::RunClockUntil(clock, done, maxMs, [this] {
      if (srv->Failed()) return false;
      Step();
      return true;
    });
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
