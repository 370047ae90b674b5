// Reconnection after a lost connection and the watch on a login that is never accepted, on the
// whole client: its fake socket, hall, shell and clock, its windows and its props plug-in.
#include "dispatch/records.h"
#include "session/send_queue.h"
#include "table/chat_bar.h"
#include "table/controls.h"
#include "tests/app/client_fixture.h"

namespace app::testing {
namespace {

class ReconnectTest : public WholeClient {
 protected:
  // Runs the timers for ms milliseconds of the fake clock, in steps of 10 ms.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms && !Ended(); t += 10) clock.Advance(10);
  }
  flow::Reconnection& reconnection() { return client.flow->reconnection; }
  session::ReconnectState& rc() { return client.session.rc; }
  std::vector<std::string> Sysmsg(int line) {
    return ListRows(table::Ui(*client.mainForm).Sysmsg[line]);
  }
  // The game-over dialog's text while it shows; none otherwise.
  std::optional<std::string> OtherExitShown() {
    platform::Form* dialog = client.dialogs->otherExitForm();
    if (!dialog || !dialog->Visible()) return std::nullopt;
    return client.dialogs->otherLabel()->Caption();
  }
};

TEST_F(ReconnectTest, ReloginCarriesTagAndSerial) {
  table::ChatBar bar(*client.mainForm);
  bar.AddSysmsg(0, "旧的一行");
  bar.AddSysmsg(1, "正在连接服务器...");
  struct Case {
    int32_t serial;
    std::array<uint8_t, 4> bytes;
  } cases[] = {{384, {0x80, 0x01, 0, 0}}, {70000, {0x70, 0x11, 0x01, 0}}};
  for (const auto& c : cases) {
    client.dispatch.SessionTag = {0x12, 0x34};
    client.dispatch.GameSerial = c.serial;
    session::Record r{};
    reconnection().ReconnectServer(r);
    EXPECT_EQ(r[session::kCmdOffset], session::kCmdRelogin);
    EXPECT_EQ(r[260], 0x12);
    EXPECT_EQ(r[261], 0x34);
    EXPECT_EQ((std::array<uint8_t, 4>{r[268], r[269], r[270], r[271]}), c.bytes) << c.serial;
  }
  EXPECT_EQ(Sysmsg(0), std::vector<std::string>{"正在重新连接服务器..."});
  EXPECT_TRUE(Sysmsg(1).empty());
}

// The connection breaks in the middle of a record, with a keep-alive queued: the cut record goes,
// the relogin goes first on the new link, and the keep-alive once the relogin is accepted.
TEST_F(ReconnectTest, AnAttemptDropsTheCutRecordAndTheQueueWaitsForTheRelogin) {
  ASSERT_TRUE(SitDown());
  std::vector<uint8_t> cut(100, 0xEE);
  socket.Deliver(cut);
  session::QueueRecord(client.session, session::KeepAliveRecord(client.cards.custom[0].seat));
  client.session.sendPending = true;
  socket.state = platform::Socket::kClosed;
  Sent();
  Run(100);
  ASSERT_TRUE(rc().loaded);
  Run(3100);  // the first attempt, about 3 seconds after the loss
  EXPECT_EQ(client.session.RecvRing.Waiting(), 0u);
  Run(300);  // the login step sends the relogin; the keep-alive waits
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][session::kCmdOffset], session::kCmdRelogin);
  Run(3000);
  EXPECT_FALSE(rc().loaded);  // connected again: the controller has gone
  EXPECT_TRUE(Sent().empty());
  socket.Deliver(Tagged(dispatch::WriteReloginResult(1)));
  Run(300);
  sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0][session::kCmdOffset], session::kCmdKeepAlive);
}

TEST_F(ReconnectTest, AfterTheLastAttemptTheDialogShowsAndALaterLossReconnectsAgain) {
  ASSERT_TRUE(SitDown(kPluginLine));
  ASSERT_GT(client.economy.PropState, 0);
  client.hand.InGame = true;
  socket.connectAtOnce = false;
  socket.state = platform::Socket::kClosed;
  Run(100);
  ASSERT_TRUE(rc().loaded);
  for (int i = 0; i < 2003 * 30 && !OtherExitShown(); ++i) {
    clock.Advance(100);
    if (socket.state == platform::Socket::kConnecting) socket.ConnectFails();  // refused at once
  }
  EXPECT_EQ(socket.connectCount, 1 + 2001);  // the first connection and 2,001 attempts
  EXPECT_EQ(OtherExitShown(), "重连失败，请检查您的网络！");
  EXPECT_FALSE(client.hand.InGame);
  EXPECT_EQ(plugin.CallsOf("InitExit"), std::vector<std::string>{"InitExit 0"});
  EXPECT_EQ(client.economy.PropState, 0);
  EXPECT_FALSE(rc().loaded);

  // Back later, lost again: a new series of attempts, counted from 0.
  reconnection().Load();
  EXPECT_EQ(rc().ReconnectCount, 0);
  clock.Advance(2900);
  EXPECT_EQ(rc().ReconnectCount, 0);
  clock.Advance(200);  // the first attempt, 3 seconds after the start
  EXPECT_EQ(rc().ReconnectCount, 1);
}

TEST_F(ReconnectTest, ALoginThatIsNeverAcceptedIsReportedAsAFailedConnection) {
  struct Case {
    const char* name;
    bool connects;
    bool answered;
    bool fails;
  } cases[] = {
      {"never connects", false, false, true},
      {"connected, no answer", true, false, true},
      {"answered", true, true, false},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientOnFakes f(TestDataFolder() + "_" + std::to_string(k++));
    f.socket.connectAtOnce = c.connects;
    ASSERT_TRUE(f.Start());
    for (int i = 0; i < 100; ++i) {
      f.clock.Advance(10);
    }
    if (c.answered) f.socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
    f.hall.posted.clear();
    for (int i = 0; i < 3100; ++i) {
      f.clock.Advance(10);
    }
    const session::State& st = f.client.session;
    if (c.fails) {
      EXPECT_EQ(f.shell.boxes, std::vector<std::string>{"警告: 连接服务器失败，请检查您的网络！"});
      ASSERT_FALSE(f.hall.posted.empty());
      EXPECT_EQ(f.hall.posted.back(), 22);
      EXPECT_EQ(f.hall.calls.back(), "restore");
      EXPECT_FALSE(st.TimerBong.Enabled());
      EXPECT_EQ(f.socket.State(), platform::Socket::kClosed);
    } else {
      EXPECT_TRUE(f.shell.boxes.empty());
      EXPECT_TRUE(st.TimerBong.Enabled());
    }
    EXPECT_EQ(f.shell.ends, 0);
  }
}

}  // namespace
}  // namespace app::testing
