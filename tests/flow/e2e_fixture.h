#pragma once
// The scripted server (in this process, on the fake clock) and the stand-in hall (a child
// process), over real sockets, for the whole client of client_e2e_fixture.h.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "flow/flow.h"
#include "tests/hall/hall_process.h"
#include "tests/support/clock_driver.h"
#include "tests/support/fake_clock.h"
#include "tests/support/recording_shell.h"
#include "tools/hall/client_command_line.h"
#include "tools/server/script.h"
#include "tools/server/script_server.h"

namespace session_test {

constexpr uint8_t kServerSeat = 4;

class EndToEndTest : public ::testing::Test {
 protected:
  explicit EndToEndTest(const char* hallName) : hallDir(hall_test::TestHallDir(hallName)) {
    clock.onPump = [] { QCoreApplication::processEvents(); };
    options.caption = "测试大厅";
    options.account = "player1";
    options.key = "k3y-s3cret";
    wake.start(5);
  }

  // Starts the server with a script and the hall; false when either does not come up.
  bool StartServerAndHall(const std::string& script) {
    server::ParsedScript parsed = server::ParseScript(script);
    if (!parsed.error.empty()) return false;
    srv = std::make_unique<server::ScriptServer>(clock, parsed.steps);
    srv->clientSeat = kServerSeat;
    if (!srv->Listen()) return false;
    options.serverPort = std::to_string(srv->Port());
    hall =
        std::make_unique<hall_test::HallProcess>(hallDir, QString::fromStdString(options.caption));
    return hall->started();
  }

  std::string CommandLine() {
    std::string line, why;
    EXPECT_TRUE(hall::BuildClientCommandLine(options, &line, &why)) << why;
    return line;
  }

  // The last record of that command the server received, or null.
  const session::Record* LastReceived(uint8_t cmd) {
    const auto& got = srv->Received();
    for (auto it = got.rbegin(); it != got.rend(); ++it) {
      if ((*it)[session::kCmdOffset] == cmd) return &*it;
    }
    return nullptr;
  }
  int CountReceived(uint8_t cmd) {
    return static_cast<int>(
        std::count_if(srv->Received().begin(), srv->Received().end(),
                      [cmd](const session::Record& r) { return r[session::kCmdOffset] == cmd; }));
  }

  // One 10 ms step of the fake clock, then whatever socket events are ready.
  void Step() {
    clock.Advance(10);
    QCoreApplication::processEvents();
    if (srv) srv->Poll();
  }
  bool DriveUntil(const std::function<bool()>& done, uint32_t maxFakeMs = 20000) {
    return app::testing::RunClockUntil(clock, done, maxFakeMs, [this] {
      Step();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      return true;
    });
  }

  QString hallDir;
  platform::FakeClock clock;
  flow::RecordingShell shell;
  hall::HallOptions options;
  std::unique_ptr<server::ScriptServer> srv;
  std::unique_ptr<hall_test::HallProcess> hall;
  QTimer wake;  // keeps WaitForMoreEvents from blocking for long
};

}  // namespace session_test
