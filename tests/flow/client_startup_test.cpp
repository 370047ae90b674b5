// The client object started as the hall starts it, against the scripted server and the
// stand-in hall: it logs in, sits at the table with the players named, leaves and comes back
// on the hall's word, reconnects after a lost connection, and its window's minimise and restore
// run the session's restore handling.
#include "table/controls.h"
#include "tests/flow/client_e2e_fixture.h"

namespace session_test {
namespace {

class ClientStartup : public ClientEndToEnd {
 protected:
  ClientStartup() : ClientEndToEnd("client_startup") {}
};

TEST_F(ClientStartup, LogsInAndSitsAtTheTable) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\n"));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(form().Visible());
  EXPECT_EQ(form().Width(), 15600);  // the framed window of a big screen
  EXPECT_EQ(ui().Sysmsg[1].List(0), "正在连接服务器...");

  flow::Flow& flow = *client.flow;
  ASSERT_TRUE(Drive([&] { return flow.st.LoggedIn; }));
  EXPECT_TRUE(flow.st.isOnline);
  EXPECT_TRUE(flow.st.TimerKeepAlive.Enabled());
  EXPECT_TRUE(shell.boxes.empty());
  const session::Record* login = LastReceived(session::kCmdLogin);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&(*login)[16]), 7), "player1");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&(*login)[32]), 10), "k3y-s3cret");
  EXPECT_EQ((*login)[14], 1);

  // Restored at the end of start-up, minimised when the table shows, then listened to; it
  // hears 22 while the login waits, 771 as it goes out and 771 again once it is accepted.
  EXPECT_TRUE(hall->WaitUntil([](const QStringList& l) { return l.count("recv 771") == 2; }));
  const QStringList lines = hall->TakeLines();
  const int restore = lines.indexOf("restore");
  const int minimise = lines.indexOf("minimise");
  EXPECT_GE(restore, 0);
  EXPECT_GT(minimise, restore);
  EXPECT_GT(lines.indexOf("client registered"), minimise);
  EXPECT_TRUE(lines.contains("recv 22"));

  // Four players seated, the own seat the one the server gave.
  ASSERT_TRUE(Drive([&] {
    for (int seat = 0; seat < 4; ++seat) {
      if (client.cards.custom[seat].name.empty()) return false;
    }
    return true;
  }));
  EXPECT_EQ(client.cards.custom[0].name, "player1");
  EXPECT_EQ(client.cards.custom[0].seat, kServerSeat);
  for (int seat = 0; seat < 4; ++seat) EXPECT_NE(ui().Nid[seat].Caption(), "") << seat;
  EXPECT_FALSE(flow.ended);
}

TEST_F(ClientStartup, TheHallsLeaveRequestLeavesResetsAndReconnectsOn22) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\nexpect 16 15=0 6=4\nlogin accept\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(hall->WaitFor("client registered"));
  flow::Flow& flow = *client.flow;
  ASSERT_TRUE(Drive([&] { return !client.cards.custom[3].name.empty(); }));

  // The leave waits 0.4 s on the clock with events running.
  const uint32_t before = clock.TickMs();
  hall->Command("send 1024");
  ASSERT_TRUE(Drive([&] { return client.socket.State() == platform::Socket::kClosed; }));
  EXPECT_GE(clock.TickMs() - before, 400u);
  ASSERT_TRUE(Drive([&] { return CountReceived(16) == 1; }));
  session::Record expected{};
  expected[3] = 16;
  expected[6] = kServerSeat;
  EXPECT_EQ(*LastReceived(16), expected);  // every other byte 0
  EXPECT_FALSE(flow.st.LoggedIn);
  EXPECT_FALSE(flow.st.TimerBong.Enabled());
  EXPECT_TRUE(client.cards.custom[3].name.empty());
  EXPECT_TRUE(form().Minimized());  // the hall in front

  // Back on the hall's word: a fresh connection and a login (18), not a relogin.
  flow.st.LoginMsg[3] = session::kCmdRelogin;
  hall->Command("send 22");
  ASSERT_TRUE(Drive([&] { return flow.st.LoggedIn; }));
  EXPECT_EQ(srv->Connections(), 2);
  EXPECT_TRUE(srv->Finished() && !srv->Failed()) << srv->Failure();
}

TEST_F(ClientStartup, ReconnectsAfterTheServerDropsAndHonoursTheReply) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\nwait 100\ndrop\nrelogin accept\n"));
  ASSERT_TRUE(Start());
  flow::Flow& flow = *client.flow;
  ASSERT_TRUE(Drive([&] { return flow.st.LoggedIn; }));
  client.dispatch.GameSerial = 70000;
  ASSERT_TRUE(Drive([&] { return flow.st.rc.loaded; }));
  EXPECT_FALSE(flow.st.isOnline);
  const uint32_t lost = clock.TickMs();
  ASSERT_TRUE(Drive([&] { return flow.st.slowLeave; }));
  EXPECT_GE(clock.TickMs() - lost, 3000u);  // the first attempt after about 3 seconds
  EXPECT_TRUE(flow.st.isOnline);
  EXPECT_EQ(ui().Sysmsg[0].List(0), "正在重连服务器，请等待...！");

  const session::Record* relogin = LastReceived(session::kCmdRelogin);
  ASSERT_NE(relogin, nullptr);
  EXPECT_EQ((*relogin)[260], srv->tag[0]);
  EXPECT_EQ((*relogin)[261], srv->tag[1]);
  EXPECT_EQ((*relogin)[268], 0x70);
  EXPECT_EQ((*relogin)[269], 0x11);
  EXPECT_EQ((*relogin)[270], 0x01);
  EXPECT_EQ((*relogin)[271], 0x00);
  ASSERT_TRUE(Drive([&] { return !flow.st.rc.loaded; }));  // the controller goes away
  EXPECT_TRUE(srv->Finished() && !srv->Failed()) << srv->Failure();
}

TEST_F(ClientStartup, ARefusedReloginEndsWithItsNotice) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\nwait 100\ndrop\nrelogin refuse\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Drive([&] { return client.flow->st.LoggedIn; }));
  ASSERT_TRUE(Drive([&] { return client.flow->ended; }));
  platform::Form* dialog = client.dialogs->otherExitForm();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->Visible());
  EXPECT_EQ(client.dialogs->otherLabel()->Caption(), "重连服务器失败，退出后请重新入座！");
  EXPECT_TRUE(hall->WaitUntil([](const QStringList& l) { return l.contains("restore"); }));
  EXPECT_EQ(shell.ends, 1);
}

TEST_F(ClientStartup, RestoringTheWindowMinimisesTheHallAndEndsAutoPlay) {
  ASSERT_TRUE(StartServerAndHall("login accept\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(hall->WaitFor("client registered"));
  table::State& state = table::Writable(*client.mainForm);
  state.autoTurn = state.autoPlayOn = state.hiddenPlay = true;
  state.turnSeconds = 1;

  form().SetWindowState(1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(client.table.autoTurn) << "minimising leaves auto-play on";
  form().SetWindowState(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(client.table.autoTurn || client.table.autoPlayOn || client.table.hiddenPlay);
  EXPECT_EQ(client.table.turnSeconds, 20);
  EXPECT_TRUE(hall->WaitFor("minimise"));
}

// A card picture index that names no card (server bytes gone wrong) sends the player back to the
// hall: the table minimises and the hall is asked to restore itself.
TEST_F(ClientStartup, ACardThatNamesNoCardRestoresTheHall) {
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Drive([&] { return client.flow->st.LoggedIn; }));
  ASSERT_TRUE(hall->WaitFor("client registered"));
  hall->TakeLines();

  client.mainForm->cardView.SetCardPicture(1, 0, 0);
  EXPECT_TRUE(form().Minimized());
  EXPECT_TRUE(hall->WaitFor("restore"));
  EXPECT_FALSE(client.flow->ended);
}

}  // namespace
}  // namespace session_test
