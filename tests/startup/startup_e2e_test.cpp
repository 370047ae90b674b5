// Start-up, leaving, the hall's reconnect request, reconnection and shutdown, end to end against
// the scripted server and the stand-in hall.
#include <algorithm>

#include "tests/startup/e2e_fixture.h"

namespace session_test {
namespace {

using session::Record;

class StartupTest : public EndToEndTest {
 protected:
  StartupTest() : EndToEndTest("startup") {}

  const Record* LastReceived(uint8_t cmd) {
    const auto& got = srv->Received();
    for (auto it = got.rbegin(); it != got.rend(); ++it) {
      if ((*it)[session::kCmdOffset] == cmd) return &*it;
    }
    return nullptr;
  }
  int CountReceived(uint8_t cmd) {
    return static_cast<int>(std::count_if(srv->Received().begin(), srv->Received().end(),
                                          [cmd](const Record& r) { return r[3] == cmd; }));
  }
  bool HasLine(const QStringList& lines, const char* line) { return lines.contains(line); }
};

TEST_F(StartupTest, StartsFromTheHallLogsInAndShowsTheTable) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\n"));
  ASSERT_TRUE(flow.Load(CommandLine()));
  ASSERT_TRUE(DriveUntil([&] { return flow.st.LoggedIn; }));
  EXPECT_TRUE(shell.boxes.empty());
  EXPECT_EQ(shell.ends, 0);

  const Record* login = LastReceived(session::kCmdLogin);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&(*login)[16]), 7), "player1");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&(*login)[32]), 10), "k3y-s3cret");
  EXPECT_EQ((*login)[14], 1);

  EXPECT_TRUE(hall->WaitUntil([](const QStringList& l) { return l.count("recv 771") == 2; }));
  const QStringList lines = hall->TakeLines();
  // Restored at the end of start-up, minimised when the table shows, then listened to; it
  // hears 22 while the login waits, 771 as it goes out and 771 again once it is accepted.
  const int restore = lines.indexOf("restore");
  const int minimise = lines.indexOf("minimise");
  EXPECT_GE(restore, 0);
  EXPECT_GT(minimise, restore);
  EXPECT_GT(lines.indexOf("client registered"), minimise);
  EXPECT_TRUE(HasLine(lines, "recv 22"));
  EXPECT_EQ(lines.count("recv 771"), 2);
}

TEST_F(StartupTest, RunsItsStepsInOrder) {
  ASSERT_TRUE(StartServerAndHall("login accept\n"));
  ASSERT_TRUE(flow.Load(CommandLine()));
  const std::vector<std::string> steps = {"snap",
                                          "size",
                                          "pic ids",
                                          "seat panels",
                                          "shuffle down",
                                          "clear sysmsg 1",
                                          "sysmsg 1 正在连接服务器...",
                                          "show main",
                                          "card area"};
  std::vector<std::string> seen;
  for (const auto& c : n.table.calls) {
    if (std::find(steps.begin(), steps.end(), c) != steps.end()) seen.push_back(c);
  }
  EXPECT_EQ(seen, steps);
  EXPECT_EQ(n.economy.calls, (std::vector<std::string>{"init prize chip", "init jade task"}));
  EXPECT_NE(socket.State(), platform::Socket::kClosed);  // connecting, the loop running
  EXPECT_TRUE(flow.st.TimerBong.Enabled() && flow.st.loginPending);
}

TEST_F(StartupTest, FatalConditionsEndWithTheirMessage) {
  ASSERT_TRUE(StartServerAndHall(""));
  struct Case {
    const char* name;
    bool otherInstance;
    bool goods;
    std::function<void(hall::HallOptions&)> edit;
    std::string line;  // used when edit is empty
    std::string box;
    bool hallRestored;
  } cases[] = {
      {"second instance", true, true, nullptr, "", "警告: 摞对已经运行！", false},
      {"empty command line", false, true, nullptr, "   ", "警告: 本游戏需从游戏大厅中启动！",
       false},
      {"goods catalogue unreadable", false, false, [](auto&) {}, "",
       "警告: 请检查岚棠大厅配置文件！", false},
      {"empty proxy port", false, true, [](auto& o) { o.proxyPort = ""; }, "", "", true},
      {"account with a double-byte character", false, true, [](auto& o) { o.account = "玩家"; }, "",
       "", true},
      {"server port 0", false, true, [](auto& o) { o.serverPort = "0"; }, "", "", true},
      {"empty server port, caption switch written 1.0", false, true, nullptr,
       "player1$k$127.0.0.1$$本地$0$$0$$$1.0$测试大厅$摞对$0$0$1$/tmp$", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::FakeClock clk;
    platform::FakeSocket sock;
    session::RecordingShell sh;
    sh.otherInstance = c.otherInstance;
    Ports ports;
    struct Goods : RecordingEconomy {
      bool ok = true;
      bool GetAllGoods() override { return ok; }
    };
    Goods goods;
    goods.ok = c.goods;
    session::Neighbours nb{ports.s.refs, ports.table, ports.hand,      ports.dispatch,
                           ports.social, goods,       ports.tournament};
    session::State sst;
    session::Flow f({clk, sock, link, sh, sst, nb});
    hall::HallOptions o = options;
    std::string line = c.line;
    if (c.edit) {
      c.edit(o);
      std::string why;
      ASSERT_TRUE(hall::BuildClientCommandLine(o, &line, &why));
    }
    EXPECT_FALSE(f.Load(line));
    EXPECT_EQ(sh.ends, 1);
    EXPECT_EQ(sh.boxes,
              c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
    hall->Settle();
    EXPECT_EQ(hall->TakeLines().contains("restore"), c.hallRestored);
    EXPECT_EQ(sock.connectCount, 0);
  }
}

TEST_F(StartupTest, HallLeaveRequestLeavesResetsAndReconnectsOn22) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\nexpect 16 15=0 6=4\nlogin accept\n"));
  ASSERT_TRUE(flow.Load(CommandLine()));
  ASSERT_TRUE(hall->WaitFor("client registered"));
  ASSERT_TRUE(DriveUntil([&] { return flow.st.LoggedIn; }));
  cards.custom[3].name = "east";

  // The leave waits 0.4 s on the clock with events running.
  const uint32_t before = clock.TickMs();
  hall->Command("send 1024");
  ASSERT_TRUE(DriveUntil([&] { return socket.State() == platform::Socket::kClosed; }));
  EXPECT_GE(clock.TickMs() - before, 400u);
  ASSERT_TRUE(DriveUntil([&] { return CountReceived(16) == 1; }));
  const Record* leave = LastReceived(16);
  Record expected{};
  expected[3] = 16;
  expected[6] = kServerSeat;
  EXPECT_EQ(*leave, expected);  // every other byte 0
  EXPECT_FALSE(flow.st.LoggedIn);
  EXPECT_FALSE(flow.st.TimerBong.Enabled());
  EXPECT_TRUE(cards.custom[3].name.empty());
  EXPECT_EQ(n.table.calls.back(), "minimise main");

  // Back on the hall's word: a fresh connection and a login (18), not a relogin.
  flow.st.LoginMsg[3] = session::kCmdRelogin;
  hall->Command("send 22");
  ASSERT_TRUE(DriveUntil([&] { return flow.st.LoggedIn; }));
  EXPECT_EQ(srv->Connections(), 2);
  EXPECT_TRUE(srv->Finished() && !srv->Failed()) << srv->Failure();
}

TEST_F(StartupTest, ReconnectsAfterTheServerDropsAndHonoursTheReply) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\nwait 100\ndrop\nrelogin accept\n"));
  ASSERT_TRUE(flow.Load(CommandLine()));
  ASSERT_TRUE(DriveUntil([&] { return flow.st.LoggedIn; }));
  n.s.dispatch.GameSerial = 70000;
  ASSERT_TRUE(DriveUntil([&] { return flow.st.rc.loaded; }));
  EXPECT_FALSE(flow.st.isOnline);
  const uint32_t lost = clock.TickMs();
  ASSERT_TRUE(DriveUntil([&] { return flow.st.slowLeave; }));
  EXPECT_GE(clock.TickMs() - lost, 3000u);  // the first attempt after about 3 seconds
  EXPECT_TRUE(flow.st.isOnline);

  const Record* relogin = LastReceived(session::kCmdRelogin);
  ASSERT_NE(relogin, nullptr);
  EXPECT_EQ((*relogin)[260], srv->tag[0]);
  EXPECT_EQ((*relogin)[261], srv->tag[1]);
  EXPECT_EQ((*relogin)[268], 0x70);
  EXPECT_EQ((*relogin)[269], 0x11);
  EXPECT_EQ((*relogin)[270], 0x01);
  EXPECT_EQ((*relogin)[271], 0x00);
  ASSERT_TRUE(DriveUntil([&] { return !flow.st.rc.loaded; }));  // the controller goes away
  EXPECT_TRUE(srv->Finished() && !srv->Failed()) << srv->Failure();
}

TEST_F(StartupTest, UnloadStopsListeningAndEnds) {
  ASSERT_TRUE(StartServerAndHall("login accept\n"));
  ASSERT_TRUE(flow.Load(CommandLine()));
  ASSERT_TRUE(hall->WaitFor("client registered"));
  flow.Unload();
  EXPECT_EQ(shell.ends, 1);
  EXPECT_TRUE(flow.ended);
  hall->Command("send 1125");
  EXPECT_TRUE(hall->WaitFor("sent 1125: no client"));
}

}  // namespace
}  // namespace session_test
