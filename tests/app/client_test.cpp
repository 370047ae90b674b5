// The whole client, windows and all, on a scripted fake socket, a fake hall and the fake clock:
// it starts from the hall's command line, logs in, sits at the table, keeps the connection
// alive, and follows the players who get ready and leave, with every timer on the one clock.
#include <gtest/gtest.h>

#include "table/controls.h"
#include "tests/app/client_fixture.h"

namespace app::testing {
namespace {

bool IsReadyRecord(const session::Record& r) {
  session::Record expected = session::ReadyRecord(kOwnSeat);
  session::WriteTag(expected, kTag);
  return r == expected;
}

TEST_F(WholeClient, LogsInAndSitsAtTheTableOnFakes) {
  ASSERT_TRUE(SitDown());
  EXPECT_EQ(socket.host, "127.0.0.1");
  EXPECT_EQ(socket.port, 5000);
  EXPECT_TRUE(client.session.isOnline);
  EXPECT_EQ(client.table.turnSeconds, 15);
  EXPECT_EQ(client.dispatch.SessionTag, kTag);
  // The hall heard 22 while the login waited, 771 as it went out and once it was accepted, and
  // was minimised when the fourth player sat down.
  EXPECT_EQ(std::count(hall.posted.begin(), hall.posted.end(), 771), 2);
  EXPECT_EQ(hall.calls.back(), "minimise");
  EXPECT_EQ(client.cards.custom[0].seat, kOwnSeat);
  // Seen from seat bit 4: bit 8 sits at relative seat 1, bit 1 opposite, bit 2 at seat 3.
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(client.cards.custom[seat].name, kAccounts[seat]) << seat;
    EXPECT_EQ(table::Ui(*client.mainForm).Nid[seat].Caption(), std::string("[] ") + kNames[seat]) << seat;
    EXPECT_EQ(table::Ui(*client.mainForm).Cash[seat].Caption(), "1000金币") << seat;
  }
  EXPECT_EQ(client.dispatch.SeatedCount, 4);
  EXPECT_TRUE(client.session.cd.readyDone);
  EXPECT_EQ(table::Ui(*client.mainForm).Sysmsg[0].List(0), "游戏将在15秒内开始");
  EXPECT_EQ(AdPage().navigated, std::vector<std::string>{"http://ad.example/p"});
  EXPECT_EQ(client.table.shufflePageUrl, "http://ad.example/p.gamead");
  EXPECT_TRUE(client.mainForm->Visible());
  EXPECT_EQ(shell.ends, 0);
}

// Start-up builds no window that it does not show; each is built at its first use.
TEST_F(WholeClient, StartUpBuildsNoWindowThatItDoesNotShow) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(client.mainForm->Visible());
  EXPECT_FALSE(client.scoreWindows->ScoreLoaded());
  EXPECT_FALSE(client.scoreWindows->HeroLoaded());
  EXPECT_FALSE(client.chat->Talk.Loaded());
  EXPECT_FALSE(client.VosSet.Loaded());
  EXPECT_FALSE(client.sideWindows.Window(table::SideWindow::kScore, false));
  EXPECT_TRUE(client.sideWindows.Window(table::SideWindow::kScore, true));
  EXPECT_TRUE(client.scoreWindows->ScoreLoaded());
}

TEST_F(WholeClient, KeepAliveRunsFromTheLoginReplyAndCarriesTheTagAndTheOwnSeat) {
  ASSERT_TRUE(SitDown());
  Sent();
  clock.Advance(5000);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  session::Record expected = session::KeepAliveRecord(kOwnSeat);
  session::WriteTag(expected, kTag);
  EXPECT_EQ(sent[0], expected);
}

TEST_F(WholeClient, TheTableStartLeavesTheKeepAliveTheDealStopsItAPlayerLeavingRestartsIt) {
  ASSERT_TRUE(SitDown());
  ASSERT_TRUE(client.session.TimerKeepAlive.Enabled());
  socket.Deliver(Command(16, 0, 0));  // the table start
  clock.Advance(200);
  EXPECT_TRUE(client.session.TimerKeepAlive.Enabled());
  socket.Deliver(Command(1, kOwnSeat));  // the deal
  clock.Advance(200);
  EXPECT_FALSE(client.session.TimerKeepAlive.Enabled());
  Sent();
  clock.Advance(10000);
  EXPECT_TRUE(Sent().empty());
  socket.Deliver(Left("bot2"));
  clock.Advance(200);
  EXPECT_TRUE(client.session.TimerKeepAlive.Enabled());
  Sent();
  clock.Advance(5000);
  const auto sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()[session::kCmdOffset], session::kCmdKeepAlive);
}

TEST_F(WholeClient, AWindowTimerRunsOnTheClientsClock) {
  ASSERT_TRUE(Start());
  int ticks = 0;
  table::Ui(*client.mainForm).Timer_ani.OnTimer = [&] { ++ticks; };
  table::Ui(*client.mainForm).Timer_ani.SetEnabled(true);  // 1500 ms
  clock.Advance(4600);
  EXPECT_EQ(ticks, 3);
}

TEST_F(WholeClient, TheTournamentTellsTheKindOfTableOfAnId) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(client.tournament.G_MatchType, 1);  // no types at start-up: a plain table
  EXPECT_EQ(tournament::GetMatchTypeById(client.tournament, 7), 1);
  const auto type = [](int32_t id, int16_t mtype) {
    tournament::MatchTypeInfo t;
    t.MId = id;
    t.mtype = mtype;
    return t;
  };
  client.tournament.AllMatch = {type(7, 3), type(9, 5), type(7, 4)};
  const struct {
    int32_t id;
    int16_t mtype;
  } cases[] = {{7, 3}, {9, 5}, {8, 1}, {0, 1}};  // the first of two wins; none: plain
  for (const auto& c : cases) {
    EXPECT_EQ(tournament::GetMatchTypeById(client.tournament, c.id), c.mtype) << c.id;
  }
}

// Login, a ready mark, then a player leaves while the time limit is on: his seat empties, the
// ready countdown runs 10 or 12 seconds and, when it runs out, the ready record goes out; the
// keep-alives carry the tag all along.
TEST(WholeClientScenario, APlayerLeavesAndTheReadyCountdownSendsTheReady) {
  struct Case {
    bool tenSeconds;
    int16_t seconds;
  } cases[] = {{true, 10}, {false, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(c.seconds));
    ASSERT_TRUE(f.SitDown());
    f.socket.Deliver(Tagged(dispatch::WritePlayerReady({true, "bot1"})));
    f.clock.Advance(200);
    EXPECT_TRUE(table::Ui(*f.client.mainForm).OK[1].Visible());
    EXPECT_FALSE(table::Ui(*f.client.mainForm).OK[2].Visible());

    f.Sent();
    f.socket.Deliver(Left("bot2", c.tenSeconds));
    f.clock.Advance(100);
    EXPECT_TRUE(f.client.cards.custom[2].name.empty());
    EXPECT_EQ(table::Ui(*f.client.mainForm).Nid[2].Caption(), "");
    EXPECT_EQ(f.client.dispatch.SeatedCount, 3);
    EXPECT_TRUE(f.client.hand.readyCountdownOn);
    EXPECT_TRUE(table::Ui(*f.client.mainForm).imgNum.Visible());
    EXPECT_EQ(f.client.hand.readySecs, c.seconds);

    // Nothing but keep-alives until the countdown has run out.
    f.clock.Advance(c.seconds * 1000 - 200);
    for (const session::Record& r : f.Sent()) {
      EXPECT_EQ(r[session::kCmdOffset], session::kCmdKeepAlive);
      EXPECT_EQ(r[session::kTagOffset], kTag[0]);
      EXPECT_EQ(r[session::kTagOffset + 1], kTag[1]);
    }
    f.clock.Advance(1500);
    const auto sent = f.Sent();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), IsReadyRecord), 1);
    EXPECT_FALSE(f.client.hand.readyCountdownOn);
    EXPECT_EQ(f.shell.ends, 0);
  }
}

TEST(WholeClientScenario, ARefusedLoginTellsTheHallAndEnds) {
  struct Case {
    uint8_t result;
    const char* text;
  } cases[] = {{0, "验证错误，请重新在大厅就座后进入游戏！"},
               {2, "启动游戏失败，请重新在大厅就座后进入游戏！"},
               {3, "验证错误，请重新在大厅就座后进入游戏！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.result});
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(c.result));
    ASSERT_TRUE(f.Start());
    f.clock.Advance(300);
    ASSERT_EQ(f.Sent().size(), 1u);  // the login
    f.hall.posted.clear();
    f.hall.calls.clear();
    f.socket.Deliver(Tagged(dispatch::WriteLoginReply({15, c.result, ""})));
    f.clock.Advance(200);
    EXPECT_EQ(f.hall.posted, std::vector<int32_t>{22});
    EXPECT_EQ(f.hall.calls.back(), "restore");
    EXPECT_EQ(f.shell.ends, 1);
    EXPECT_EQ(table::Ui(*f.client.mainForm).Sysmsg[0].List(0), c.text);
    EXPECT_FALSE(f.client.session.LoggedIn);
    EXPECT_TRUE(f.Sent().empty());
  }
}

// A line start-up cannot use says what is wrong in a box titled "警告"; its answer gives the
// hall its window back and ends the program. No connection is opened.
TEST(WholeClientScenario, ABadCommandLineSaysWhatIsWrongAndGivesTheHallItsWindow) {
  const std::string tail = "$1$测试大厅$摞对$0$0$1$" + economy_test::HallFolder() + "$";
  const struct {
    const char* name;
    std::string line;
    session::CommandLineError error;
  } cases[] = {
      {"a port not a number", "player1$k3y$127.0.0.1$50x0$北京$0$$0$$" + tail,
       session::CommandLineError::kBadNumber},
      {"a port of 0", "player1$k3y$127.0.0.1$0$北京$0$$0$$" + tail,
       session::CommandLineError::kBadPort},
      {"a server name", "player1$k3y$game.lan$5000$北京$0$$0$$" + tail,
       session::CommandLineError::kBadServerAddress},
      {"a proxy password of 256", "player1$k3y$127.0.0.1$5000$北京$5$127.0.0.1$1080$u$" +
                                      std::string(256, 'p') + tail,
       session::CommandLineError::kProxyTooLong},
      {"a site number not a number",
       "player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$0$0$one$" +
           economy_test::HallFolder() + "$",
       session::CommandLineError::kBadSiteNo},
      {"SOCKS4", "player1$k3y$127.0.0.1$5000$北京$4$127.0.0.1$1080$$" + tail,
       session::CommandLineError::kBadProxyType},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(&c - cases));
    f.shell.answerAtOnce = false;
    EXPECT_FALSE(f.Start(c.line));
    ASSERT_EQ(f.shell.boxes,
              std::vector<std::string>{"警告: " + session::CommandLineErrorText(c.error)});
    f.clock.Advance(1000);
    EXPECT_EQ(f.shell.ends, 0);  // until the player has read it
    f.shell.Answer(0);
    EXPECT_EQ(f.hall.calls.back(), "restore");
    EXPECT_EQ(f.shell.ends, 1);
    EXPECT_EQ(f.socket.connectCount, 0);
  }
}

TEST_F(WholeClient, ALeaveNamingTheOwnAccountRestoresTheHallAndEnds) {
  ASSERT_TRUE(SitDown());
  Sent();
  hall.calls.clear();
  socket.Deliver(Left("player1"));
  clock.Advance(100);
  EXPECT_EQ(hall.calls, std::vector<std::string>{"restore"});
  EXPECT_EQ(shell.ends, 1);
  EXPECT_EQ(client.cards.custom[1].name, "bot1");  // nothing emptied
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WholeClient, InWatchModeAPlayerLeavingEndsTheWatch) {
  ASSERT_TRUE(SitDown(kWatchLine));
  socket.Deliver(Left("bot2", true));
  clock.Advance(100);
  EXPECT_EQ(shell.boxes, std::vector<std::string>{": 有用户退出，旁观结束！"});
  EXPECT_FALSE(client.hand.readyCountdownOn);
  EXPECT_TRUE(client.cards.custom[2].name.empty());
  EXPECT_EQ(shell.ends, 1);
}

}  // namespace
}  // namespace app::testing
