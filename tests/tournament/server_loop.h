#pragma once
// A tournament against the test server over loopback: the server runs a script of records, its
// HTTP responder serves the configuration file, and each Tick plays the client's main-loop tick
// on the fake clock (records to the decoder, the tournament's per-tick step, one request out).
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "tests/session/net_helpers.h"
#include "tests/support/fake_clock.h"
#include "tests/tournament/match_fixture.h"
#include "tools/server/http_responder.h"
#include "tools/server/script_server.h"

namespace tournament::testing {

// The economy's records, which these tests do not look into.
class IgnoredEconomyRecords : public economy::RecordHandlers {
 public:
  void OnPropsBag(const economy::PropsBag&) override {}
  void OnPropsItem(const economy::PropsEntry&) override {}
  void OnGoldSelf(const economy::GoldSelf&) override {}
  void OnGoldOther(const economy::GoldOther&) override {}
  void OnMarqueeText(const economy::MarqueeText&) override {}
  void OnBigPrizeReply(const economy::BigPrizeReply&) override {}
  void OnPrizeNotice(const economy::PrizeNotice&) override {}
};

class ServerLoop {
 public:
  ServerLoop(platform::FakeClock& clock, const std::string& dataFolder)
      : clock_(clock), dataFolder_(dataFolder) {}

  // The configuration file served under /cfg/match.xml.
  void ServeConfig() {
    const std::filesystem::path web = std::filesystem::path(dataFolder_) / "web";
    std::filesystem::create_directories(web);
    std::ofstream(web / "match.xml", std::ios::binary) << kConfigXml;
    responder.folder = web.string();
    ASSERT_TRUE(responder.Listen());
  }
  std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(responder.Port()) + "/cfg/match.xml";
  }

  void StartGame(const std::string& script) {
    const server::ParsedScript parsed = server::ParseScript(script);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    for (const server::HttpRoute& route : parsed.http) responder.Serve(route);
    game = std::make_unique<server::ScriptServer>(clock_, parsed.steps);
    ASSERT_TRUE(game->Listen());
    socket.connectToHost(QHostAddress::LocalHost, game->Port());
    ASSERT_TRUE(session::testing::PumpUntil(
        [this] { return socket.state() == QAbstractSocket::ConnectedState; }));
  }

  // One tick of the client: a running download is waited for (it takes no time on the fake
  // clock), the records that arrived go to the decoder, the tournament's per-tick step runs,
  // and one queued request goes out.
  void Tick(Tournament& t, session::State& net) {
    if (t.Downloading()) {
      ASSERT_TRUE(session::testing::PumpUntil([&t] { return !t.Downloading(); }));
    }
    session::testing::PumpReady();
    game->Poll();
    while (socket.bytesAvailable() >= static_cast<qint64>(session::kRecordSize)) {
      session::Record r{};
      socket.read(reinterpret_cast<char*>(r.data()), session::kRecordSize);
      ++received;
      MatchMsgDecode(r, t, economyRecords);
    }
    clock_.Advance(50);
    t.PerTick(clock_.tickMs, true);
    if (net.SendRing.Waiting() >= session::kRecordSize) {
      session::Record r{};
      net.SendRing.TakeRecord(r);
      socket.write(reinterpret_cast<const char*>(r.data()), session::kRecordSize);
      socket.flush();
    }
  }
  bool RunUntil(Tournament& t, session::State& net, const std::function<bool()>& done,
                int maxTicks = 2000) {
    for (int i = 0; i < maxTicks; ++i) {
      Tick(t, net);
      if (::testing::Test::HasFatalFailure() || game->Failed()) return false;
      if (done()) return true;
    }
    return false;
  }

  server::HttpResponder responder;
  std::unique_ptr<server::ScriptServer> game;
  QTcpSocket socket;
  int received = 0;
  IgnoredEconomyRecords economyRecords;

 private:
  platform::FakeClock& clock_;
  std::string dataFolder_;
};

// A number as the script writes a 32-bit field.
inline std::string U32(int32_t v) { return "u32:" + std::to_string(v); }

}  // namespace tournament::testing
