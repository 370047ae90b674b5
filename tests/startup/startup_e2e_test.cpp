// Start-up's steps, its fatal conditions and shutdown, end to end against the scripted server
// and the stand-in hall.
#include "tests/startup/e2e_fixture.h"

namespace session_test {
namespace {

using session::Record;

class StartupTest : public EndToEndTest {
 protected:
  StartupTest() : EndToEndTest("startup") {}
};

// The table's calls are filtered down to the words in `steps`, so other calls may come in between,
// but a step that is missing, repeated or out of place fails the comparison. The economy's calls
// are compared whole, so an extra one there fails too.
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

// Each case ends the program once, before any connection attempt, and tells the user in one of two
// ways: a message box with the hall left alone, or no box and the hall's window restored.
TEST_F(StartupTest, FatalConditionsEndWithTheirMessage) {
  ASSERT_TRUE(StartServerAndHall(""));
  struct Case {
    const char* name;
    bool otherInstance;
    bool goods;
    // When set, it changes a copy of the valid options and the command line is built from them.
    // When null, `line` goes to `Load` as it stands, which is how the blank and the hand-written
    // lines get in.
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
    // The clock, socket, shell, states and flow are made anew for each case, so `ends`, `boxes`
    // and `connectCount` start from zero. The hall and its link are the fixture's and are shared
    // by all cases.
    platform::FakeClock clk;
    platform::FakeSocket sock;
    flow::RecordingShell sh;
    sh.otherInstance = c.otherInstance;
    Neighbours ports;
    // Overrides the one economy answer that start-up can fail on here; the other calls are still
    // recorded by the base.
    struct Goods : RecordingEconomy {
      bool ok = true;
      bool GetAllGoods() override { return ok; }
    };
    Goods goods;
    goods.ok = c.goods;
    session::Neighbours nb{ports.s.refs, ports.table, ports.s.game,    ports.dispatch,
                           ports.social, goods,       ports.tournament};
    session::State sst;
    flow::Flow f({clk, sock, link, sh, sst, nb});
    // A copy, so that one case's edit does not carry over into the next.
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

TEST_F(StartupTest, UnloadStopsListeningAndEnds) {
  ASSERT_TRUE(StartServerAndHall("login accept\n"));
  ASSERT_TRUE(flow.Load(CommandLine()));
  // Waiting for the registration first gives the last check its meaning: "no client" then shows
  // that `Unload` withdrew a listener that had been there, not that none was ever set up.
  ASSERT_TRUE(hall->WaitFor("client registered"));
  flow.Unload();
  EXPECT_EQ(shell.ends, 1);
  EXPECT_TRUE(flow.ended);
  hall->Command("send 1125");
  EXPECT_TRUE(hall->WaitFor("sent 1125: no client"));
}

}  // namespace
}  // namespace session_test
