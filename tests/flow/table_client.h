#pragma once
// The whole client seated with three players on fakes of its own, for the session's events:
// what it sends is logged with the connection it went out on, the fakes' SOCKS5 proxy answers its
// handshakes when the hall's line names one, and the test's watch runs at every step and every
// pump of the client's waits.
#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/command_line.h"
#include "session/records.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"
#include "tests/dispatch/seated_client.h"
#include "tests/support/clock_driver.h"

namespace flow_test {

using session::Record;

constexpr int32_t kHallReconnect = 22, kHallStatus = 771, kHallLeave = 1024;
constexpr int kEnter = 13;

// A record the client sent and the connection it went out on (the socket's count of
// connections opened then, 0 while none stood).
struct Out {
  int link;
  Record record;
  uint8_t cmd() const { return record[session::kCmdOffset]; }
};

class TableClient : public app::testing::ClientOnFakes {
 public:
  // shell: the fakes' recording one when null.
  explicit TableClient(const std::string& line = app::testing::kLine, flow::Shell* shell = nullptr,
                       const std::string& dataDir = app::testing::TestDataFolder())
      : ClientOnFakes(dataDir, app::testing::kProgramFolder, nullptr, {}, shell) {
    clock.onPump = [this] {
      QCoreApplication::processEvents();
      Take();
      if (watch) watch();
    };
    if (session::ParseCommandLine(line).line.ProxyType == 5) proxy.emplace();
    seated = SitDown(line);
    socket.sent.clear();  // SitDown took the login; the log starts here
    socket.sendSizes.clear();
    socket.sendConnections.clear();
  }
  ~TableClient() { clock.onPump = nullptr; }
  TableClient(const TableClient&) = delete;
  TableClient& operator=(const TableClient&) = delete;

  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  table::ExitDialogs& dialogs() { return *client.dialogs; }

  // What was sent since the last look, into the logs, once the proxy has answered and taken out
  // its handshake; what it did not await fails the test.
  void Take() {
    if (proxy) {
      proxy->Answer(socket);
      for (const std::string& f : proxy->faults) ADD_FAILURE() << "the proxy got " << f;
      proxy->faults.clear();
    }
    size_t at = 0;
    for (size_t i = 0; i < socket.sendSizes.size(); at += socket.sendSizes[i], ++i) {
      const int link = socket.sendConnections[i];
      if (socket.sendSizes[i] % session::kRecordSize != 0) {
        ADD_FAILURE() << socket.sendSizes[i] << " bytes on connection " << link
                      << " that are neither records nor a handshake the proxy took";
        continue;
      }
      for (size_t k = 0; k < socket.sendSizes[i]; k += session::kRecordSize) {
        Record r;
        std::copy_n(socket.sent.begin() + static_cast<long>(at + k), session::kRecordSize,
                    r.begin());
        wire.push_back({link, r});
        if (r[session::kCmdOffset] != session::kCmdKeepAlive) log.push_back({link, r});
      }
    }
    socket.sent.clear();
    socket.sendSizes.clear();
    socket.sendConnections.clear();
  }
  // Steps of 10 ms, the watch at each, until `ms` of fake time have passed (a wait inside a step
  // may take longer).
  void Run(uint32_t ms) {
    const uint32_t start = clock.TickMs();
    while (clock.TickMs() - start < ms && !Ended()) {
      clock.Advance(10);
      Take();
      if (watch) watch();
    }
  }
  // Steps of 10 ms until `done` holds; false once `maxMs` have passed without it.
  bool RunUntil(const std::function<bool()>& done, uint32_t maxMs) {
    return app::testing::RunClockUntil(clock, done, maxMs, [this] {
      Run(10);
      return !Ended();
    });
  }
  void Receive(const Record& r, uint32_t ms = 200) {
    socket.Deliver(r);
    Run(ms);
  }
  // The positions in the log, from `from` on, of the records that match.
  std::vector<size_t> Find(const std::function<bool(const Record&)>& match, size_t from = 0) const {
    std::vector<size_t> at;
    for (size_t i = from; i < log.size(); ++i) {
      if (match(log[i].record)) at.push_back(i);
    }
    return at;
  }
  std::vector<size_t> Find(uint8_t cmd, size_t from = 0) const {
    return Find([cmd](const Record& r) { return r[session::kCmdOffset] == cmd; }, from);
  }

  // A hand dealt and over: its four results shown, the ready countdown running.
  void HandOver(uint64_t change = 100) {
    Receive(app::testing::DealRecordOf(dispatch_test::kHand, 2, app::testing::kOwnSeat), 3000);
    for (const Record& r : app::testing::ResultsOf(change)) Receive(r);
  }
  void PressStart() { ui().AnNiu[2].Click(); }
  // The exit button, then the dialog's confirm.
  bool ConfirmExit() {
    ui().AnNiu[8].Click();
    if (!dialogs().confirmButton()) return false;
    dialogs().confirmButton()->Click();
    QCoreApplication::processEvents();
    return true;
  }
  // Waits for the relogin and accepts it; the log's length when the reply arrives.
  std::optional<size_t> ReloginAccepted() {
    for (uint32_t t = 0; t < 10000 && Find(session::kCmdRelogin).empty(); t += 10) Run(10);
    if (Find(session::kCmdRelogin).empty()) return std::nullopt;
    const size_t mark = log.size();
    socket.Deliver(app::testing::Tagged(dispatch::WriteReloginResult(1)));
    Run(200);
    return mark;
  }
  // The login reply and the players of the new table, then a second for them to sit.
  void LoginAnswered() {
    AnswerLogin();
    Run(1000);
  }
  void AnswerLogin() {
    socket.Deliver(app::testing::Tagged(dispatch::WriteLoginReply({15, 1, ""})));
    for (int i = 0; i < 4; ++i) {
      socket.Deliver(app::testing::Player(app::testing::kSeats[i], app::testing::kNames[i],
                                          app::testing::kAccounts[i]));
    }
  }
  // Every seat's panel names a player.
  bool Seated() {
    for (int i = 0; i < cards::kSeatCount; ++i) {
      const platform::Label* name = ui().Nid.Find(i);
      if (!name || name->Caption().empty()) return false;
    }
    return true;
  }

  bool seated = false;
  std::vector<Out> log;         // the records, keep-alives left out
  std::vector<Out> wire;        // every record, keep-alives too
  std::function<void()> watch;  // more work at each step and each pump of the client's waits
};

}  // namespace flow_test
