// Reconnection and the login watch on a fake socket, clock and hall.
#include <gtest/gtest.h>

#include "flow/startup.h"
#include "platform/hall.h"
#include "session/records.h"
#include "session/send_queue.h"
#include "tests/support/session_doubles.h"

namespace session_test {
namespace {

using session::Record;

constexpr const char* kLine = "a$k$127.0.0.1$5000$北京$0$$0$$$0$$$0$0$3$/tmp/hall$";

class FlowTest : public ::testing::Test {
 protected:
  FlowTest() {
    cards.custom[0].seat = 8;
    n.s.hand.InGame = false;
  }

  // Starts as the hall would, with the socket connecting at once or not.
  void Start(bool connects) {
    socket.connectAtOnce = connects;
    ASSERT_TRUE(flow.Load(kLine));
  }
  // Runs the timers for ms milliseconds of the fake clock, in steps of 10 ms.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms && !flow.ended; t += 10) {
      clock.Advance(10);
    }
  }
  void LogIn() { flow.st.LoggedIn = flow.st.isOnline = true; }
  Record Received(uint8_t cmd) {
    Record r{};
    r[session::kCmdOffset] = cmd;
    return r;
  }

  platform::FakeClock clock;
  platform::FakeSocket socket;
  platform::FakeHallLink hall;
  flow::RecordingShell shell;
  Neighbours n{st, clock, socket};  // st is only bound here, not read
  cards::State& cards = n.s.cards;
  RecordingDispatch& dispatch = n.dispatch;
  session::State st;
  flow::Flow flow{{clock, socket, hall, shell, st, n.ports()}};
};

TEST_F(FlowTest, ReloginCarriesTagAndSerial) {
  struct Case {
    int32_t serial;
    std::array<uint8_t, 4> bytes;
  } cases[] = {{384, {0x80, 0x01, 0, 0}}, {70000, {0x70, 0x11, 0x01, 0}}};
  for (const auto& c : cases) {
    n.s.dispatch.SessionTag = {0x12, 0x34};
    n.s.dispatch.GameSerial = c.serial;
    Record r{};
    flow.reconnection.ReconnectServer(r);
    EXPECT_EQ(r[session::kCmdOffset], session::kCmdRelogin);
    EXPECT_EQ(r[260], 0x12);
    EXPECT_EQ(r[261], 0x34);
    EXPECT_EQ((std::array<uint8_t, 4>{r[268], r[269], r[270], r[271]}), c.bytes) << c.serial;
  }
  EXPECT_EQ(n.table.calls.back(), "sysmsg 0 正在重新连接服务器...");
}

TEST_F(FlowTest, RelogOnAConnectionStartsWithEmptyRings) {
  Start(true);
  Run(300);
  LogIn();
  // The connection breaks in the middle of a record; a keep-alive waits to go out.
  std::vector<uint8_t> cut(100, 0xEE);
  socket.Deliver(cut);
  session::QueueRecord(flow.st, session::KeepAliveRecord(8));
  socket.state = platform::Socket::kClosed;
  socket.sent.clear();
  Run(100);
  ASSERT_TRUE(flow.st.rc.loaded);
  Run(3100);  // the first attempt, about 3 seconds after the loss
  EXPECT_EQ(flow.st.RecvRing.Waiting(), 0u);
  EXPECT_EQ(flow.st.SendRing.Waiting(), 0u);
  Run(300);  // the login step finds the ring empty and sends the relogin
  auto sent = SentRecords(socket);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][session::kCmdOffset], session::kCmdRelogin);
  Run(3000);
  EXPECT_FALSE(flow.st.rc.loaded);  // connected again: the controller has gone
}

TEST_F(FlowTest, AfterTheLastAttemptTheDialogShowsAndALaterLossReconnectsAgain) {
  Start(true);
  Run(300);
  LogIn();
  n.s.hand.InGame = true;
  n.s.economy.PropState = 1;
  std::vector<std::string> dialogs;
  flow.showOtherExit = [&](const std::string& text) { dialogs.push_back(text); };
  socket.connectAtOnce = false;
  socket.state = platform::Socket::kClosed;
  Run(100);
  ASSERT_TRUE(flow.st.rc.loaded);
  for (int i = 0; i < 2003 * 30 && dialogs.empty(); ++i) {
    clock.Advance(100);
  }
  EXPECT_EQ(socket.connectCount, 1 + 2001);  // the first connection and 2,001 attempts
  EXPECT_EQ(dialogs, std::vector<std::string>{"重连失败，请检查您的网络！"});
  EXPECT_FALSE(n.s.hand.InGame);
  EXPECT_EQ(n.economy.calls.back(), "exit dll 0");
  EXPECT_FALSE(flow.st.rc.loaded);

  // Back later, lost again: a new series of attempts, counted from 0.
  flow.reconnection.Load();
  EXPECT_EQ(flow.st.rc.ReconnectCount, 0);
  clock.Advance(2900);
  EXPECT_EQ(flow.st.rc.ReconnectCount, 0);
  clock.Advance(200);  // the first attempt, 3 seconds after the start
  EXPECT_EQ(flow.st.rc.ReconnectCount, 1);
}

TEST_F(FlowTest, ALoginThatIsNeverAcceptedIsReportedAsAFailedConnection) {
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::FakeSocket sock;
    sock.connectAtOnce = c.connects;
    platform::FakeHallLink h;
    flow::RecordingShell sh;
    session::State fst;
    flow::Flow f({clock, sock, h, sh, fst, n.ports()});
    ASSERT_TRUE(f.Load(kLine));
    for (int i = 0; i < 100; ++i) {
      clock.Advance(10);
    }
    if (c.answered) {
      std::vector<uint8_t> reply(session::kRecordSize, 0);
      reply[session::kCmdOffset] = session::kCmdLogin;
      sock.Deliver(reply);
    }
    h.posted.clear();
    for (int i = 0; i < 3100; ++i) {
      clock.Advance(10);
    }
    if (c.fails) {
      EXPECT_EQ(sh.boxes, std::vector<std::string>{"警告: 连接服务器失败，请检查您的网络！"});
      ASSERT_FALSE(h.posted.empty());
      EXPECT_EQ(h.posted.back(), 22);
      EXPECT_EQ(h.calls.back(), "restore");
      EXPECT_FALSE(f.st.TimerBong.Enabled());
      EXPECT_EQ(sock.State(), platform::Socket::kClosed);
    } else {
      EXPECT_TRUE(sh.boxes.empty());
      EXPECT_TRUE(f.st.TimerBong.Enabled());
    }
    EXPECT_EQ(sh.ends, 0);
  }
}

}  // namespace
}  // namespace session_test
