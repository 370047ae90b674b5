#include <gtest/gtest.h>

#include "session/records.h"
#include "tests/session/transport_fixture.h"

namespace session::testing {
namespace {

class ProxyConnectTest : public TransportTest {
 protected:
  ProxyConnectTest() {
    st.cmdLine.ProxyType = 5;
    st.cmdLine.ProxyHost = "127.0.0.1";
    st.cmdLine.ProxyPort = 1080;
    st.cmdLine.ProxyUser = "us";
    st.cmdLine.ProxyPassword = "pwd";
    st.cmdLine.ServerIP = "10.0.0.7";
    st.cmdLine.ServerPort = 6000;
    st.LoginMsg = *BuildLoginMsg("abc", "k");
    socket.connectAtOnce = false;
  }
  // The proxy accepts the TCP connection after the given number of event pumps.
  void AcceptAfterPumps(int pumps) {
    clock.onPump = [this, pumps] {
      if (clock.pumpCount >= pumps) socket.state = platform::Socket::kConnected;
    };
  }
  std::vector<uint8_t> SentSince(size_t& mark) {
    std::vector<uint8_t> out(socket.sent.begin() + static_cast<long>(mark), socket.sent.end());
    mark = socket.sent.size();
    return out;
  }
};

// The rings are the caller's: a relogin attempt keeps what is queued.
TEST_F(ProxyConnectTest, GreetingOnceTheProxyAccepts) {
  st.SendRing.writePos = 544;
  st.RecvRing.writePos = 10;
  AcceptAfterPumps(3);
  transport.ConnectToSock5Server();
  EXPECT_EQ(socket.host, "127.0.0.1");
  EXPECT_EQ(socket.port, 1080);
  EXPECT_EQ(clock.pumpCount, 3);
  EXPECT_EQ(socket.sent, Hex("05 02 00 02"));
  EXPECT_FALSE(st.ProxyDone);
  EXPECT_TRUE(st.UseProxy);
  EXPECT_TRUE(st.Disconnect_Flag);
  EXPECT_TRUE(st.DisconnectMonitor);
  EXPECT_EQ(st.SendRing.writePos, 544u);
  EXPECT_EQ(st.RecvRing.writePos, 10u);
}

TEST_F(ProxyConnectTest, ProxyThatNeverAcceptsTimesOut) {
  clock.pumpStepMs = 10;
  transport.ConnectToSock5Server();
  EXPECT_EQ(hooks.messages, (std::vector<std::string>{"请求代理失败！"}));
  EXPECT_EQ(clock.tickMs, 10000u);
  EXPECT_TRUE(socket.sent.empty());
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
  EXPECT_FALSE(st.DisconnectMonitor);
  EXPECT_FALSE(st.TimerBong.Enabled());
}

TEST_F(ProxyConnectTest, RefusedTcpConnectionFailsAtOnce) {
  clock.onPump = [this] { socket.state = platform::Socket::kClosed; };
  transport.ConnectToSock5Server();
  EXPECT_EQ(clock.pumpCount, 1);
  EXPECT_EQ(hooks.messages, (std::vector<std::string>{"请求代理失败！"}));
}

TEST_F(ProxyConnectTest, FullHandshakeSendsTheLoginAndStartsTheLoop) {
  AcceptAfterPumps(1);
  st.LoginMsg[9] = 0x55;  // sent as the record holds it
  transport.ConnectToSock5Server();
  size_t mark = 0;
  EXPECT_EQ(SentSince(mark), Hex("05 02 00 02"));
  Deliver(Hex("05"));
  Deliver(Hex("02"));
  EXPECT_EQ(SentSince(mark), Hex("01 02 7573 03 707764"));
  Deliver(Hex("01 00"));
  EXPECT_EQ(SentSince(mark), Hex("05 01 00 01 0a000007 1770"));
  log.clear();
  Deliver(Hex("05 00 00 01 0a00"));
  EXPECT_TRUE(log.empty());
  Deliver(Hex("0007 1770"));
  EXPECT_EQ(log, (Log{"post 771", "sysmsg 连接代理服务器成功！", "send 18"}));
  EXPECT_EQ(SentSince(mark), std::vector<uint8_t>(st.LoginMsg.begin(), st.LoginMsg.end()));
  EXPECT_TRUE(st.ProxyDone);
  EXPECT_TRUE(st.TimerBong.Enabled());
  EXPECT_EQ(st.RecvRing.Waiting(), 0u);
  EXPECT_FALSE(st.dataArrived);
}

TEST_F(ProxyConnectTest, ServerBytesBehindTheConnectReplyStartTheRecordStream) {
  AcceptAfterPumps(1);
  transport.ConnectToSock5Server();
  Deliver(Hex("05 00"));
  std::vector<uint8_t> reply = Hex("05 00 00 01 0a000007 1770");
  const Record first = Rec(18, 0x42);
  reply.insert(reply.end(), first.begin(), first.begin() + 200);
  Deliver(reply);
  EXPECT_EQ(st.RecvRing.Waiting(), 200u);
  Deliver(std::span<const uint8_t>(first).subspan(200));
  Ticks(2);
  ASSERT_EQ(hooks.dispatched.size(), 1u);
  EXPECT_EQ(hooks.dispatched[0], first);
}

TEST_F(ProxyConnectTest, RefusalsShowTheirTextAndCloseTheSocket) {
  const struct {
    std::vector<std::vector<uint8_t>> replies;
    const char* text;
  } cases[] = {
      {{Hex("05 ff")}, "请求代理失败！"},
      {{Hex("05 02"), Hex("01 01")}, "代理服务器用户验证失败！"},
      {{Hex("05 00"), Hex("05 05")}, "通过代理连接主站失败！"},
  };
  for (const auto& c : cases) {
    hooks.messages.clear();
    AcceptAfterPumps(clock.pumpCount + 1);
    transport.ConnectToSock5Server();
    for (const auto& r : c.replies) Deliver(r);
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{c.text}));
    EXPECT_EQ(socket.State(), platform::Socket::kClosed);
    EXPECT_FALSE(st.ProxyDone);
    EXPECT_FALSE(st.TimerBong.Enabled());
  }
}

}  // namespace
}  // namespace session::testing
