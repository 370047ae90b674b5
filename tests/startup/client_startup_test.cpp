// The client object started as the hall starts it, against the scripted server and the
// stand-in hall: it logs in, sits at the table with the players named, and its window's
// minimise and restore run the session's restore handling.
#include "app/client.h"
#include "tests/economy/hall_folder.h"
#include "tests/startup/e2e_fixture.h"

namespace session_test {
namespace {

class ClientStartup : public EndToEndTest {
 protected:
  ClientStartup() : EndToEndTest("client_startup"), client(Options()) {
    client.tableCalls->screenSize = [] { return QSize(1280, 1024); };
    options.hallFolder = economy_test::HallFolder();
  }
  app::ClientOptions Options() {
    app::ClientOptions o;
    o.clock = &clock;
    o.hallDir = hallDir.toStdString();
    o.lockPath = (hallDir + "/client.lock").toStdString();
    o.dataFolder = economy_test::ScratchFolder("client_startup");
    return o;
  }
  bool Start() {
    std::string line = CommandLine();
    char program[] = "luodui";
    char* argv[] = {program, line.data(), nullptr};
    return client.Start(2, argv);
  }
  bool Drive(const std::function<bool()>& done) {
    const uint32_t start = clock.TickMs();
    while (!done()) {
      if (clock.TickMs() - start > 20000) return false;
      clock.Advance(10);
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      srv->Poll();
    }
    return true;
  }
  table::MainForm& form() { return *client.mainForm; }
  app::Client client;
};

TEST_F(ClientStartup, LogsInAndSitsAtTheTable) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\n"));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(form().Visible());
  EXPECT_EQ(form().Width(), 15600);  // the framed window of a big screen
  EXPECT_EQ(form().Sysmsg[1].List(0), "正在连接服务器...");

  session::Flow& flow = *client.flow;
  ASSERT_TRUE(Drive([&] { return flow.st.LoggedIn; }));
  EXPECT_TRUE(flow.st.isOnline);
  EXPECT_TRUE(flow.st.TimerKeepAlive.Enabled());
  // The hall hears 771 as the login goes out and again once it is accepted.
  EXPECT_TRUE(hall->WaitUntil([](const QStringList& l) { return l.count("recv 771") == 2; }));

  // Four players seated, the own seat the one the server gave.
  ASSERT_TRUE(Drive([&] {
    for (int seat = 0; seat < 4; ++seat) {
      if (client.cards.custom[seat].name.empty()) return false;
    }
    return true;
  }));
  EXPECT_EQ(client.cards.custom[0].name, "player1");
  EXPECT_EQ(client.cards.custom[0].seat, kServerSeat);
  for (int seat = 0; seat < 4; ++seat) EXPECT_NE(form().Nid[seat].Caption(), "") << seat;
  EXPECT_FALSE(flow.ended);
}

TEST_F(ClientStartup, RestoringTheWindowMinimisesTheHallAndEndsAutoPlay) {
  ASSERT_TRUE(StartServerAndHall("login accept\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(hall->WaitFor("client registered"));
  client.table.autoTurn = client.table.autoPlayOn = client.table.hiddenPlay = true;
  client.table.turnSeconds = 1;

  form().SetWindowState(1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(client.table.autoTurn) << "minimising leaves auto-play on";
  form().SetWindowState(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(client.table.autoTurn || client.table.autoPlayOn || client.table.hiddenPlay);
  EXPECT_EQ(client.table.turnSeconds, 20);
  EXPECT_TRUE(hall->WaitFor("minimise"));
}

}  // namespace
}  // namespace session_test
