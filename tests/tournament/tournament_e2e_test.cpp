// One tournament from the test server's records over loopback, with the configuration fetched
// from its HTTP responder: announcement and download, match list, automatic sign-up across
// midnight, start, ranking, final rank, end and champion, malformed records on the way, then
// announcements of the same file and of a file that does not match it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/http_qt.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_match_view.h"
#include "tests/tournament/server_loop.h"
#include "tournament/time_text.h"

namespace tournament {
namespace {

using testing::At;
using testing::kConfigXml;
using testing::Md5;
using testing::U32;

class TournamentEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { loop.ServeConfig(); }

  std::string Url() const { return loop.Url(); }
  void StartGame(const std::string& script) { loop.StartGame(script); }
  bool RunUntil(const std::function<bool()>& done) { return loop.RunUntil(t, net, done); }
  bool Logged(const std::string& line) const {
    return std::find(notices.log.begin(), notices.log.end(), line) != notices.log.end();
  }

  std::string dataFolder = testing::TempFolder("end_to_end");
  platform::FakeClock clock;
  platform::QtHttp http{clock};
  testing::ServerLoop loop{clock, dataFolder};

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
  EXPECT_EQ(loop.responder.Requests("/cfg/match.xml"), 1);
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
  EXPECT_EQ(loop.responder.Requests("/cfg/match.xml"), 1);

  // A digest the served file does not have: fetched, refused, the file in place untouched.
  SendServerTimeRequest(t.context().out, st, clock.tickMs);
  ASSERT_TRUE(RunUntil(
      [this] { return loop.game->Finished() && !st.MatchOpen && !t.Downloading(); }));
  EXPECT_EQ(loop.responder.Requests("/cfg/match.xml"), 2);
  EXPECT_EQ(testing::ReadBytes(std::filesystem::path(dataFolder) / "match" / "match.xml"),
            kConfigXml);
  EXPECT_FALSE(st.MatchOpen);
  EXPECT_FALSE(view.matchButtonShown);
  EXPECT_FALSE(loop.game->Failed()) << loop.game->Failure();
  EXPECT_EQ(loop.received, 17);
}

}  // namespace
}  // namespace tournament
