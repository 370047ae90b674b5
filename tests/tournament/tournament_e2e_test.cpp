// One tournament from the test server's records over loopback, with the configuration fetched
// from its HTTP responder: announcement and download, match list, automatic sign-up across
// midnight, start, ranking, final rank, end and champion, malformed records on the way, then
// announcements of the same file and of a file that does not match it.
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/http_qt.h"
#include "tests/session/net_helpers.h"
#include "tests/tournament/match_fixture.h"
#include "tools/server/http_responder.h"
#include "tools/server/script_server.h"
#include "tournament/time_text.h"

namespace tournament {
namespace {

using session::testing::PumpReady;
using session::testing::PumpUntil;
using testing::At;
using testing::kConfigXml;
using testing::Md5;

std::string U32(int32_t v) { return "u32:" + std::to_string(v); }

class TournamentEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path web = std::filesystem::path(dataFolder) / "web";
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
    game = std::make_unique<server::ScriptServer>(clock, parsed.steps);
    ASSERT_TRUE(game->Listen());
    socket.connectToHost(QHostAddress::LocalHost, game->Port());
    ASSERT_TRUE(PumpUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; }));
  }

  // One tick of the client: a running download is waited for (it takes no time on the fake
  // clock), the records that arrived go to the decoder, the tournament's per-tick step runs,
  // and one queued request goes out.
  void Tick() {
    if (t.Downloading()) {
      ASSERT_TRUE(PumpUntil([this] { return !t.Downloading(); }));
    }
    PumpReady();
    game->Poll();
    while (socket.bytesAvailable() >= static_cast<qint64>(session::kRecordSize)) {
      session::Record r{};
      socket.read(reinterpret_cast<char*>(r.data()), session::kRecordSize);
      ++received;
      MatchMsgDecode(r, t);
    }
    clock.Advance(50);
    t.PerTick(clock.tickMs, true);
    if (net.SendRing.Waiting() >= session::kRecordSize) {
      session::Record r{};
      net.SendRing.TakeRecord(r);
      socket.write(reinterpret_cast<const char*>(r.data()), session::kRecordSize);
      socket.flush();
    }
  }
  bool RunUntil(const std::function<bool()>& done, int maxTicks = 2000) {
    for (int i = 0; i < maxTicks; ++i) {
      Tick();
      if (::testing::Test::HasFatalFailure() || game->Failed()) return false;
      if (done()) return true;
    }
    return false;
  }
  bool Logged(const std::string& line) const {
    return std::find(notices.log.begin(), notices.log.end(), line) != notices.log.end();
  }

  std::string dataFolder = testing::TempFolder("end_to_end");
  server::HttpResponder responder;
  platform::FakeClock clock;
  platform::QtHttp http{clock};
  std::unique_ptr<server::ScriptServer> game;
  QTcpSocket socket;
  int received = 0;

  State st;
  FakeMatchView view;
  testing::Notices notices;
  session::State net;
  session::SessionTagBytes tag{};
  testing::FakeGoods goods;
  Tournament t{{st, view, notices, {net, tag}, clock, http, goods, dataFolder, [] {
                  return std::string("小明");
                }}};
};

TEST_F(TournamentEndToEnd, ATournamentFromAnnouncementToChampion) {
  const std::string digest = Md5(kConfigXml);
  const int32_t now = At(23, 59, 50), start = At(0, 0, 10, 1), later = At(20, 0, 0, 1);
  const std::string announce = "send 80 16=text:" + digest + " 48=text:" + Url() + "\n";
  const std::string session = " 16=u32:101 20=" + U32(start);
  StartGame("http /cfg/match.xml 200 match.xml\n" + announce +
            // Two matches; the player's own sign-ups (none); the clock; a window of 30 s.
            "send 82 16=2 17=u32:101 21=" + U32(start) +
            " 25=u32:120 29=u16:2 31=u32:102 35=" + U32(later) + " 39=u32:600 43=u16:1\n" +
            "send 74 16=0\n"
            "send 81 16=" +
            U32(now) +
            "\n"
            "send 90 16=u32:30\n"
            "expect 72 16=u32:101\n"  // signed up automatically, 20 s before the start
            "send 72" +
            session + " 24=1 25=u16:1 31=text:报名成功\n" +
            "send 82 16=19\n"  // more rows than a record holds
            "send 79" +
            session + " 24=u16:1 26=u16:7\n" +  // more ranking rows than fit
            "send 76 16=1\n"                    // no such record
            "send 75" +
            session + " 24=1 25=text:祝您好运\n" + "send 77" + session + " 24=u32:2 28=u32:280\n" +
            "send 79" + session + " 24=u16:1 26=u16:2 28=text:阿强 60=u32:300 64=text:小明 " +
            "96=u32:290\n" + "send 78" + session + " 24=u32:1 28=u32:320\n" + "send 75" + session +
            " 24=2\n" + "send 89" + session + " 24=text:小明 56=text:1000金币\n" +
            "expect 81\n" +  // the test's barriers: the state is looked at first
            announce +       // the same file again: nothing fetched
            "expect 81\n" + "send 80 16=text:" + Md5("another") + " 48=text:" + Url() + "\n");

  ASSERT_TRUE(RunUntil([this] { return st.MatchUIReady; }));
  EXPECT_EQ(responder.Requests("/cfg/match.xml"), 1);
  EXPECT_EQ(testing::ReadBytes(std::filesystem::path(dataFolder) / "match" / "match.xml"),
            kConfigXml);
  EXPECT_EQ(st.CurMatchShowNum(), 2);
  EXPECT_TRUE(view.matchButtonShown);

  ASSERT_TRUE(RunUntil([this] { return !st.CurMatch.empty() && st.CurMatch[0].CLastFlg; }));
  const MatchInstance& m = st.CurMatch[0];
  EXPECT_EQ(st.CurMatchNum(), 2);  // the malformed list changed nothing
  EXPECT_EQ(m.lastStart, "00:00:10");
  EXPECT_EQ(m.lastStartNum, start);
  EXPECT_EQ(m.Place, 1);
  EXPECT_EQ(m.score, 320);
  EXPECT_EQ(m.ranking, (std::vector<NameNum>{{"阿强", 300}, {"小明", 290}}));
  EXPECT_EQ(m.champNick, "小明");
  EXPECT_EQ(st.panel.sortMatchId, 101);
  EXPECT_TRUE(view.sortButtonShown);
  for (const char* line : {"报名(00:00:10)：报名成功", "00:00:10比赛开始了！", "祝您好运",
                           "恭喜您在00:00:10开始的比赛中取得第1名!", "获得1000金币+100个翡翠!",
                           "00:00:10比赛结束了！", "冠军(00:00:10)：小明"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
  EXPECT_EQ(view.ownRank, (OwnRankLabels{"1/1", "320", "0"}));

  // The same announcement again reads the file in place.
  SendServerTimeRequest(t.context().out, st, clock.tickMs);
  ASSERT_TRUE(RunUntil([this] { return st.CurMatch.empty(); }));
  EXPECT_TRUE(st.MatchOpen);
  EXPECT_EQ(responder.Requests("/cfg/match.xml"), 1);

  // A digest the served file does not have: fetched, refused, the file in place untouched.
  SendServerTimeRequest(t.context().out, st, clock.tickMs);
  ASSERT_TRUE(RunUntil([this] { return game->Finished() && !st.MatchOpen && !t.Downloading(); }));
  EXPECT_EQ(responder.Requests("/cfg/match.xml"), 2);
  EXPECT_EQ(testing::ReadBytes(std::filesystem::path(dataFolder) / "match" / "match.xml"),
            kConfigXml);
  EXPECT_FALSE(st.MatchOpen);
  EXPECT_FALSE(view.matchButtonShown);
  EXPECT_FALSE(game->Failed()) << game->Failure();
  EXPECT_EQ(received, 17);
}

}  // namespace
}  // namespace tournament
