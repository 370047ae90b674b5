#pragma once
// The client's session layer against the scripted server (in this process, on the fake clock)
// and the stand-in hall (a child process), over real sockets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/hall_qt.h"
#include "platform/socket_qt.h"
#include "session/startup.h"
#include "tests/hall/hall_process.h"
#include "tests/startup/flow_fixture.h"
#include "tools/hall/client_command_line.h"
#include "tools/server/script.h"
#include "tools/server/script_server.h"

namespace session_test {

constexpr uint8_t kServerSeat = 4;

// The dispatcher's effects on the login and relogin replies, which the session layer relies on.
class LoginDispatch : public session::DispatchCalls {
 public:
  void JieMa_Ctrl(session::Record& m) override {
    const uint8_t cmd = m[session::kCmdOffset];
    received.push_back(cmd);
    if (cmd != 19 && cmd != 29 && (cmd < 71 || cmd > 99)) s->dispatch.SessionTag = {m[260], m[261]};
    if (m[session::kCmdOffset] == session::kCmdLogin) {
      flow->st.Disconnect_Flag = false;
      if (m[15] == 1) {
        flow->st.LoggedIn = flow->st.isOnline = true;
        s->cards.custom[0].seat = kServerSeat;
        flow->hallWindow.PostHallMessage(session::kHallStatus);
      } else {
        flow->hallWindow.PostHallMessage(session::kHallConnect);
        flow->hallWindow.RestoreHallWindow();
        flow->EndProgram();
      }
    } else if (m[session::kCmdOffset] == session::kCmdRelogin + 1 && m[15] == 1) {
      flow->st.isOnline = true;
      flow->st.slowLeave = true;
    }
  }
  session::Flow* flow = nullptr;
  OtherStates* s = nullptr;
  std::vector<int> received;
};

class EndToEndTest : public ::testing::Test {
 protected:
  explicit EndToEndTest(const char* hallName) : hallDir(hall_test::TestHallDir(hallName)) {
    clock.onPump = [] { QCoreApplication::processEvents(); };
    n.dispatch.flow = &flow;
    n.dispatch.s = &n.s;
    options.caption = "测试大厅";
    options.account = "player1";
    options.key = "k3y-s3cret";
    wake.start(5);
  }

  struct Ports {
    OtherStates s;
    RecordingTable table{s};
    RecordingHand hand;
    LoginDispatch dispatch;
    RecordingSocial social;
    RecordingEconomy economy;
    app::TournamentStandIn tournament;
    session::Neighbours ports() {
      return {s.refs, table, hand, dispatch, social, economy, tournament};
    }
  };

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

  // One 10 ms step of the fake clock, then whatever socket events are ready.
  void Step() {
    clock.Advance(10);
    QCoreApplication::processEvents();
    if (srv) srv->Poll();
  }
  bool DriveUntil(const std::function<bool()>& done, uint32_t maxFakeMs = 20000) {
    const uint32_t start = clock.TickMs();
    while (!done()) {
      if (clock.TickMs() - start > maxFakeMs) return false;
      Step();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
  }

  QString hallDir;
  platform::FakeClock clock;
  platform::QtSocket socket;
  platform::QtHallLink link{hallDir.toStdString()};
  session::RecordingShell shell;
  Ports n;
  cards::State& cards = n.s.cards;
  session::State st;
  session::Flow flow{{clock, socket, link, shell, st, n.ports()}};
  hall::HallOptions options;
  std::unique_ptr<server::ScriptServer> srv;
  std::unique_ptr<hall_test::HallProcess> hall;
  QTimer wake;  // keeps WaitForMoreEvents from blocking for long
};

}  // namespace session_test
