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
  // The proxy accepts the TCP connection after the given time; the connect looks at the socket
  // every 50 ms.
  void AcceptAfter(uint32_t ms) {
    clock.Advance(ms);
    socket.state = platform::Socket::kConnected;
    clock.Advance(kLookMs);
  }
  static constexpr uint32_t kLookMs = 50;
  std::vector<uint8_t> SentSince(size_t& mark) {
    std::vector<uint8_t> out(socket.sent.begin() + static_cast<long>(mark), socket.sent.end());
    mark = socket.sent.size();
    return out;
  }
};

// The rings are the caller's: a relogin attempt keeps what is queued. The events run while the
// proxy has not accepted: the connect is a timer on the clock, not a wait.
TEST_F(ProxyConnectTest, GreetingOnceTheProxyAccepts) {
  st.SendRing.writePos = 544;
  st.RecvRing.writePos = 10;
  transport.ConnectToSock5Server();
  EXPECT_EQ(socket.host, "127.0.0.1");
  EXPECT_EQ(socket.port, 1080);
  EXPECT_EQ(clock.pumpCount, 0);
  EXPECT_TRUE(socket.sent.empty());
  AcceptAfter(120);
  EXPECT_EQ(socket.sent, Hex("05 02 00 02"));
  EXPECT_FALSE(st.ProxyDone);
  EXPECT_TRUE(st.UseProxy);
  EXPECT_TRUE(st.Disconnect_Flag);
  EXPECT_TRUE(st.DisconnectMonitor);
  EXPECT_EQ(st.SendRing.writePos, 544u);
  EXPECT_EQ(st.RecvRing.writePos, 10u);
  clock.Advance(10000);
  EXPECT_EQ(socket.sent, Hex("05 02 00 02")) << "one greeting";
  EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(ProxyConnectTest, AProxyConnectionMadeAtOnceGreetsAtOnce) {
  socket.connectAtOnce = true;
  transport.ConnectToSock5Server();
  EXPECT_EQ(socket.sent, Hex("05 02 00 02"));
}

// A fresh login's connect has the login's watch, through the proxy as directly: accepted at 11 s
// it is greeted; never accepted, it fails as a refusing proxy does once the watch runs out.
TEST_F(ProxyConnectTest, AProxyAcceptingAfter11sIsGreeted) {
  transport.ConnectToSock5Server();
  AcceptAfter(11000);
  EXPECT_EQ(socket.sent, Hex("05 02 00 02"));
  EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(ProxyConnectTest, ProxyThatNeverAcceptsTimesOut) {
  transport.ConnectToSock5Server();
  clock.Advance(st.TimerLogin.Interval() - kLookMs);
  EXPECT_TRUE(hooks.messages.empty());
  clock.Advance(kLookMs);
  EXPECT_EQ(hooks.messages, (std::vector<std::string>{"请求代理失败！"}));
  EXPECT_TRUE(socket.sent.empty());
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
  EXPECT_FALSE(st.DisconnectMonitor);
  EXPECT_FALSE(st.TimerBong.Enabled());
  EXPECT_FALSE(st.TimerProxy.Enabled());
}

TEST_F(ProxyConnectTest, RefusedTcpConnectionFailsAtTheNextLook) {
  transport.ConnectToSock5Server();
  socket.state = platform::Socket::kClosed;
  clock.Advance(kLookMs);
  EXPECT_EQ(hooks.messages, (std::vector<std::string>{"请求代理失败！"}));
}

// A relogin attempt's connect not yet accepted is the attempts' ticks' to replace, as a direct
// one is. A refusal is told on the first system line: the next attempt follows.
TEST_F(ProxyConnectTest, ARelogingAttemptsFailureShowsNoBox) {
  MakeReloginMsg(st.LoginMsg, {1, 2}, 384);
  transport.ConnectToSock5Server();
  clock.Advance(session::kConnectTimeoutMs + 2000);
  EXPECT_TRUE(Only("sysmsg").empty());
  EXPECT_EQ(socket.State(), platform::Socket::kConnecting);
  socket.state = platform::Socket::kClosed;
  clock.Advance(kLookMs);
  EXPECT_TRUE(hooks.messages.empty());
  EXPECT_EQ(Only("sysmsg"), (Log{"sysmsg 请求代理失败！"}));
  EXPECT_EQ(socket.State(), platform::Socket::kClosed);
}

// A new connection (the hall's 22, a relogin attempt) ends the connect under way: its wait,
// its handshake and its failure go with it.
TEST_F(ProxyConnectTest, ANewConnectEndsTheOneUnderWay) {
  transport.ConnectToSock5Server();
  clock.Advance(3000);
  transport.ConnectToSock5Server();
  EXPECT_EQ(socket.connectCount, 2);
  AcceptAfter(100);
  EXPECT_EQ(socket.sent, Hex("05 02 00 02"));
  clock.Advance(20000);
  EXPECT_EQ(socket.sent, Hex("05 02 00 02")) << "one greeting on the connection";
  EXPECT_TRUE(hooks.messages.empty());
  transport.EndProxyConnect();
  Deliver(Hex("05 00"));
  EXPECT_EQ(socket.sent, Hex("05 02 00 02")) << "an ended handshake judges no reply";
}

TEST_F(ProxyConnectTest, FullHandshakeSendsTheLoginAndStartsTheLoop) {
  transport.ConnectToSock5Server();
  AcceptAfter(0);
  st.LoginMsg[9] = 0x55;  // sent as the record holds it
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
  transport.ConnectToSock5Server();
  AcceptAfter(0);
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

// The socket is closed before the box shows: whatever connection the box's time sees is not
// this one's.
TEST_F(ProxyConnectTest, RefusalsCloseTheSocketThenShowTheirText) {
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
    transport.ConnectToSock5Server();
    AcceptAfter(0);
    int stateAtBox = -1;
    hooks.onMessage = [&] { stateAtBox = socket.State(); };
    for (const auto& r : c.replies) Deliver(r);
    hooks.onMessage = nullptr;
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{c.text}));
    EXPECT_EQ(stateAtBox, platform::Socket::kClosed);
    EXPECT_EQ(socket.State(), platform::Socket::kClosed);
    EXPECT_FALSE(st.ProxyDone);
    EXPECT_FALSE(st.TimerBong.Enabled());
  }
}

}  // namespace
}  // namespace session::testing
