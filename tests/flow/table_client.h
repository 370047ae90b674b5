#pragma once
// The whole client seated with three players on fakes of its own, for the session's events:
// what it sends is logged with the connection it went out on, a SOCKS5 proxy answers its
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

namespace flow_test {

using session::Record;

constexpr int32_t kHallReconnect = 22, kHallStatus = 771, kHallLeave = 1024;
constexpr int kEnter = 13;

// The hall's line through the SOCKS5 proxy at 127.0.0.1:1080, without a user name.
inline const std::string kProxyLine =
    "player1$k3y$127.0.0.1$5000$北京$5$127.0.0.1$1080$$$1$测试大厅$摞对$0$0$1$" +
    economy_test::HallFolder() + "$";
inline const std::vector<uint8_t> kGreeting = {5, 2, 0, 2};

// A record the client sent and the connection it went out on (the socket's count of
// connections opened then).
struct Out {
  int link;
  Record record;
  uint8_t cmd() const { return record[session::kCmdOffset]; }
};

// One send of the client's as it went on the wire: a record, or a message of the proxy
// handshake.
struct Wire {
  int link;  // 0: no connection stood
  std::vector<uint8_t> bytes;
  bool IsRecord() const { return bytes.size() == session::kRecordSize; }
  uint8_t cmd() const { return IsRecord() ? bytes[session::kCmdOffset] : 0; }
  bool IsLeave() const {
    if (!IsRecord()) return false;
    Record r;
    std::copy(bytes.begin(), bytes.end(), r.begin());
    return session::IsLeaveRecord(r);
  }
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
    seated = session::ParseCommandLine(line).line.ProxyType == 5 ? SitDownThroughProxy(line)
                                                                 : SitDown(line);
    socket.sent.clear();  // SitDown took the login; the log starts here
    socket.sendSizes.clear();
    socket.sendConnections.clear();
  }
  ~TableClient() { clock.onPump = nullptr; }
  TableClient(const TableClient&) = delete;
  TableClient& operator=(const TableClient&) = delete;

  table::TableControls& ui() { return table::Ui(*client.mainForm); }
  table::ExitDialogs& dialogs() { return *client.dialogs; }

  // What was sent since the last look, into the logs; the proxy answers its handshake on the
  // connection that stands.
  void Take() {
    while (!socket.sendSizes.empty()) {
      std::vector<uint8_t> bytes;
      std::vector<size_t> sizes;
      std::vector<int> links;
      bytes.swap(socket.sent);
      sizes.swap(socket.sendSizes);
      links.swap(socket.sendConnections);
      std::vector<std::vector<uint8_t>> replies;
      size_t at = 0;
      for (size_t i = 0; i < sizes.size(); ++i) {
        const auto begin = bytes.begin() + static_cast<long>(at);
        at += sizes[i];
        if (sizes[i] % session::kRecordSize != 0) {
          wire.push_back({links[i], {begin, begin + static_cast<long>(sizes[i])}});
          if (const auto reply = ProxyReply(wire.back())) replies.push_back(*reply);
          continue;
        }
        for (size_t k = 0; k < sizes[i]; k += session::kRecordSize) {
          Record r;
          std::copy_n(begin + static_cast<long>(k), session::kRecordSize, r.begin());
          wire.push_back({links[i], {r.begin(), r.end()}});
          if (r[session::kCmdOffset] != session::kCmdKeepAlive) log.push_back({links[i], r});
        }
      }
      for (const auto& reply : replies) socket.Deliver(reply);
    }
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
  std::vector<Out> log;              // the records, keep-alives left out
  std::vector<Wire> wire;            // every send, keep-alives and the proxy handshake's too
  bool proxyRefusesConnect = false;  // the proxy refuses the request for the game server
  std::function<void()> watch;       // more work at each step and each pump of the client's waits

 private:
  // The proxy's answer to a greeting or to the request for the game server, on the connection
  // that stands.
  std::optional<std::vector<uint8_t>> ProxyReply(const Wire& w) const {
    if (w.link == 0 || w.link != socket.connectCount ||
        socket.state != platform::Socket::kConnected)
      return std::nullopt;
    if (w.bytes == kGreeting) return std::vector<uint8_t>{5, 0};
    if (w.bytes.size() == 10 && w.bytes[0] == 5 && w.bytes[1] == 1) {
      std::vector<uint8_t> reply = w.bytes;
      reply[1] = proxyRefusesConnect ? 5 : 0;
      return reply;
    }
    return std::nullopt;
  }
  // The proxy handshake, then the login answered and the players seated.
  bool SitDownThroughProxy(const std::string& line) {
    if (!Start(line)) return false;
    for (int i = 0; i < 100 && Find(session::kCmdLogin).empty(); ++i) Run(10);
    if (Find(session::kCmdLogin).empty()) return false;
    LoginAnswered();
    log.clear();
    wire.clear();
    return client.session.LoggedIn && Seated();
  }
};

}  // namespace flow_test
