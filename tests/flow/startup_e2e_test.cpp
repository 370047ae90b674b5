// Start-up's steps, its fatal conditions and shutdown, on the whole client, end to end against
// the scripted server and the stand-in hall.
#include <QElapsedTimer>
#include <QTcpServer>

#include "flow/startup.h"
#include "table/card_area_layout.h"
#include "table/chat_bar.h"
#include "table/controls.h"
#include "table/seat_layout.h"
#include "table/window_layout.h"
#include "tests/flow/client_e2e_fixture.h"
#include "tests/support/kept_log.h"
#include "tests/support/recording_shell.h"

namespace session_test {
namespace {

class StartupTest : public ClientEndToEnd {
 protected:
  StartupTest() : ClientEndToEnd("startup") {}
};

// Each step leaves its mark on the window and the states; the layouts that depend on the
// window's size are those of the size chosen for the screen, so they came after it. A small
// screen makes that visible: the window is built for the full-size table.
TEST_F(StartupTest, RunsItsStepsInOrder) {
  ASSERT_TRUE(StartServerAndHall("login accept\n"));
  form().screenSize = [] { return QSize(800, 600); };
  // What the steps clear or reset, set beforehand.
  table::ChatBar(form()).AddSysmsg(1, "上一次的消息");
  client.webPanels->RaiseShuffleScreen();
  table::Writable(*client.mainForm).shuffleStep = 2;
  table::Writable(*client.mainForm).freeLeave = false;
  economy::BetBarControls& bar = client.economyModule->bar;
  bar.Img_chip_bt.SetEnabled(false);
  client.economy.NewPrizePool = 7;
  platform::PictureBox& jade = client.economyModule->afterHand.Pic_Jadetask;
  jade.Move(0, 0, 200, 70);
  ASSERT_TRUE(Start());

  // snap: the window is registered with the snapping object already.
  EXPECT_FALSE(client.oMagneticWnd.AddWindow(form()));
  // client started: the player may leave freely.
  EXPECT_TRUE(client.table.freeLeave);
  // size: the small table for the small screen.
  const table::Scale scale = form().TableScale();
  EXPECT_EQ(scale.x, table::kSmallTable.x);
  EXPECT_EQ(form().Width(), 800 * table::kTwipsPerPixel);
  // pic ids: the small card faces.
  EXPECT_EQ(client.picIds.CardPicId[16], "353");
  // seat panels: the other seats' portraits loaded and placed for the small table.
  const table::SeatPanelLayout seats = table::ComputeSeatPanels(scale);
  ASSERT_EQ(ui().Tou.Count(), 4);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(ui().Tou[k].Left(), seats.tou[k].left) << k;
    EXPECT_EQ(ui().Tou[k].Top(), seats.tou[k].top) << k;
  }
  // shuffle down: the shuffle screen taken down, its captions from the first.
  EXPECT_FALSE(ui().ImgShuffle.Visible() || ui().LblShuffle.Visible());
  EXPECT_FALSE(client.table.shuffleShown);
  EXPECT_EQ(client.table.shuffleStep, 0);
  // clear sysmsg 1, then sysmsg 1 正在连接服务器...: the line holds the one message.
  ASSERT_EQ(ui().Sysmsg[1].ListCount(), 1);
  EXPECT_EQ(ui().Sysmsg[1].List(0), "正在连接服务器...");
  // show main.
  EXPECT_TRUE(form().Visible());
  // card area: the action buttons loaded and placed for the small table.
  const table::CardAreaLayout area = table::ComputeCardArea(scale);
  EXPECT_EQ(ui().Operation.Count(), 8);
  EXPECT_EQ(ui().Operation[0].Left(), area.operation0.left);
  EXPECT_EQ(ui().Operation[0].Top(), area.operation0.top);

  // The economy's init prize chip and init jade task.
  EXPECT_TRUE(bar.Img_chip_bt.Enabled());
  EXPECT_EQ(client.economy.NewPrizePool, 0);
  EXPECT_EQ(jade.Left(), 680 * scale.x);
  EXPECT_EQ(jade.Top(), 88 * scale.y);

  EXPECT_NE(client.socket.State(), platform::Socket::kClosed);  // connecting, the loop running
  EXPECT_TRUE(client.flow->st.TimerBong.Enabled() && client.flow->st.loginPending);
}

TEST_F(StartupTest, FatalConditionsEndWithTheirMessage) {
  ASSERT_TRUE(StartServerAndHall(""));
  const std::string noCatalogue = app::testing::TestDataFolder() + "/no_catalogue";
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
      {"empty proxy port", false, true, [](auto& o) { o.proxyPort = ""; }, "",
       "警告: " + session::CommandLineErrorText(session::CommandLineError::kBadNumber), true},
      {"account with a double-byte character", false, true, [](auto& o) { o.account = "玩家"; }, "",
       std::string("警告: ") + flow::kBadAccountText, true},
      {"server port 0", false, true, [](auto& o) { o.serverPort = "0"; }, "",
       "警告: " + session::CommandLineErrorText(session::CommandLineError::kBadPort), true},
      {"empty server port, caption switch written 1.0", false, true, nullptr,
       "player1$k$127.0.0.1$$本地$0$$0$$$1.0$测试大厅$摞对$0$0$1$/tmp$",
       "警告: " + session::CommandLineErrorText(session::CommandLineError::kBadNumber), true},
      {"proxy type 4", false, true, [](auto& o) { o.proxyType = "4"; }, "",
       "警告: " + session::CommandLineErrorText(session::CommandLineError::kBadProxyType), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::KeptLog log;
    // A client of its own on a fake socket, with the real hall link.
    app::testing::ClientFakes f;
    flow::RecordingShell sh;
    sh.otherInstance = c.otherInstance;
    app::ClientOptions opts = app::testing::OnFakes(
        f, {.dataDir = app::testing::TestDataFolder(), .clock = &clock, .shell = &sh});
    opts.hallLink = nullptr;
    opts.hallDir = hallDir.toStdString();
    app::Client row(opts);
    app::testing::OnTestScreen(row);
    hall::HallOptions o = options;
    if (!c.goods) o.hallFolder = noCatalogue;  // no catalogue there
    std::string line = c.line;
    if (c.edit) {
      c.edit(o);
      std::string why;
      ASSERT_TRUE(hall::BuildClientCommandLine(o, &line, &why));
    }
    EXPECT_FALSE(row.flow->Load(line));
    EXPECT_EQ(sh.ends, 1);
    EXPECT_EQ(sh.exitCode, flow::kExitRefused);
    EXPECT_EQ(sh.boxes, std::vector<std::string>{c.box});
    // The box's words on standard error too.
    const std::string text = c.box.substr(c.box.find(": ") + 2);
    EXPECT_EQ(log.Starting(flow::kWarningTitle),
              std::vector<std::string>{std::string(flow::kWarningTitle) + "：" + text});
    hall->Settle();
    EXPECT_EQ(hall->TakeLines().contains("restore"), c.hallRestored);
    EXPECT_EQ(f.socket.connectCount, 0);
  }
}

TEST_F(StartupTest, UnloadStopsListeningAndEnds) {
  ASSERT_TRUE(StartServerAndHall("login accept\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(hall->WaitFor("client registered"));
  client.flow->Unload();
  EXPECT_EQ(shell.ends, 1);
  EXPECT_EQ(shell.exitCode, flow::kExitEnded);
  EXPECT_TRUE(client.flow->ended);
  EXPECT_FALSE(form().Visible());
  hall->Command("send 1125");
  EXPECT_TRUE(hall->WaitFor("sent 1125: no client"));
}

// Nothing listens on the server's port (the server down, a wrong port): the kernel refuses the
// connection at once, and the player is told at once, without the login's 30 s.
TEST_F(StartupTest, ARefusedConnectionShowsItsBoxAtOnce) {
  ASSERT_TRUE(StartServerAndHall(""));
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  options.serverPort = std::to_string(probe.serverPort());
  probe.close();  // the port is free: nobody listens there
  shell.answerAtOnce = false;
  ASSERT_TRUE(Start());
  QElapsedTimer real;
  real.start();
  const uint32_t started = clock.TickMs();
  ASSERT_TRUE(DriveUntil([&] { return !shell.boxes.empty(); }, 1000))
      << "no box after " << real.elapsed() << " ms";
  EXPECT_EQ(shell.boxes, std::vector<std::string>{"警告: 连接服务器失败，请检查您的网络！"});
  EXPECT_LT(clock.TickMs() - started, 1000u);
  EXPECT_LT(real.elapsed(), 1000);
  EXPECT_EQ(shell.ends, 0);
}

}  // namespace
}  // namespace session_test
