// The whole client, windows and all, on a scripted fake socket, a fake hall and the fake clock:
// it starts from the hall's command line, logs in, sits at the table and keeps the connection
// alive, with every timer running on the one clock.
#include "app/client.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "dispatch/records.h"
#include "session/records.h"
#include "tests/economy/hall_folder.h"

namespace app {
namespace {

constexpr uint8_t kOwnSeat = 4;
constexpr session::SessionTagBytes kTag = {0x5A, 0xA5};
const std::string kLine = "player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$0$0$1$" +
                          economy_test::HallFolder() + "$";

session::Record Tagged(session::Record r) {
  session::WriteTag(r, kTag);
  return r;
}

session::Record Command(uint8_t cmd, uint8_t byte6 = 0, uint8_t byte15 = 0) {
  session::Record r{};
  r[session::kCmdOffset] = cmd;
  r[6] = byte6;
  r[15] = byte15;
  return Tagged(r);
}

class WholeClient : public ::testing::Test {
 protected:
  WholeClient() : client(Options()) {
    client.tableCalls->screenSize = [] { return QSize(1280, 1024); };
  }
  ClientOptions Options() {
    ClientOptions o;
    o.clock = &clock;
    o.socket = &socket;
    o.hallLink = &hall;
    o.shell = &shell;
    o.dataFolder = economy_test::ScratchFolder("whole_client");
    return o;
  }
  bool Start() {
    std::string line = kLine;
    char program[] = "luodui";
    char* argv[] = {program, line.data(), nullptr};
    return client.Start(2, argv);
  }
  // The records the client has sent since the last call, one per 272 bytes.
  std::vector<session::Record> Sent() {
    std::vector<session::Record> out;
    for (; taken_ + session::kRecordSize <= socket.sent.size(); taken_ += session::kRecordSize) {
      session::Record r;
      std::copy_n(socket.sent.begin() + static_cast<long>(taken_), session::kRecordSize, r.begin());
      out.push_back(r);
    }
    return out;
  }
  // Starts, answers the login and seats four players; true once the client sits at the table.
  bool SitDown() {
    if (!Start()) return false;
    clock.Advance(300);  // the login step sends the login once the socket stands
    const auto login = Sent();
    if (login.size() != 1 || !session::ReadLoginMsg(login[0])) return false;
    socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, "http://ad.example/p"})));
    const char* names[] = {"玩家", "东", "北", "西"};
    const char* accounts[] = {"player1", "bot1", "bot2", "bot3"};
    const uint8_t seats[] = {kOwnSeat, 8, 1, 2};
    for (int i = 0; i < 4; ++i) {
      socket.Deliver(Tagged(
          dispatch::WritePlayerInfo({kOwnSeat, seats[i], names[i], "m1", 1, 1000, accounts[i]})));
    }
    clock.Advance(1000);  // one record a tick
    return client.session.LoggedIn && !client.cards.custom[3].name.empty();
  }

  platform::FakeClock clock;
  platform::FakeSocket socket;
  platform::FakeHallLink hall;
  session::RecordingShell shell;
  Client client;

 private:
  size_t taken_ = 0;
};

TEST_F(WholeClient, LogsInAndSitsAtTheTableOnFakes) {
  ASSERT_TRUE(SitDown());
  EXPECT_EQ(socket.host, "127.0.0.1");
  EXPECT_EQ(socket.port, 5000);
  EXPECT_TRUE(client.session.isOnline);
  EXPECT_EQ(client.table.turnSeconds, 15);
  EXPECT_EQ(client.dispatch.SessionTag, kTag);
  // The hall heard 22 while the login waited, 771 as it went out and once it was accepted.
  EXPECT_EQ(std::count(hall.posted.begin(), hall.posted.end(), 771), 2);
  EXPECT_EQ(client.cards.custom[0].seat, kOwnSeat);
  // Seen from seat bit 4: bit 8 sits at relative seat 1, bit 1 opposite, bit 2 at seat 3.
  const char* accounts[] = {"player1", "bot1", "bot2", "bot3"};
  const char* names[] = {"玩家", "东", "北", "西"};
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(client.cards.custom[seat].name, accounts[seat]) << seat;
    EXPECT_EQ(client.mainForm->Nid[seat].Caption(), names[seat]) << seat;
  }
  EXPECT_TRUE(client.mainForm->Visible());
  EXPECT_EQ(shell.ends, 0);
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
  socket.Deliver(Command(21));  // a player left
  clock.Advance(200);
  EXPECT_TRUE(client.session.TimerKeepAlive.Enabled());
  clock.Advance(5000);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][session::kCmdOffset], session::kCmdKeepAlive);
}

TEST_F(WholeClient, AWindowTimerRunsOnTheClientsClock) {
  ASSERT_TRUE(Start());
  int ticks = 0;
  client.mainForm->Timer_ani.OnTimer = [&] { ++ticks; };
  client.mainForm->Timer_ani.SetEnabled(true);  // 1500 ms
  clock.Advance(4600);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace app
