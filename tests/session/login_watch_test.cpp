// The login time-out's watch on the transport: each connection has its full time until its login
// goes out, and each login its full time from there until its answer. A fresh login that runs out
// of time asks the player; one whose connection ends first is lost, unless its answer came before
// the end. A relogin that runs out of time or loses its connection is one failed attempt: its
// connection closed, the main loop's check takes the accepted login's link up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "session/records.h"
#include "tests/session/transport_fixture.h"

namespace session::testing {
namespace {

constexpr uint32_t kTimeOutMs = 30000;

class LoginWatch;

struct Case {
  const char* name;
  std::function<void(LoginWatch&)> run;
  int timeOuts;
  int lost = 0;        // fresh logins lost with their connection
  int reconnects = 0;  // relogins failed: the link taken up again
};

class LoginWatch : public TransportTest, public ::testing::WithParamInterface<Case> {
 public:
  LoginWatch() {
    st.cmdLine.ServerIP = "10.0.0.7";
    st.cmdLine.ServerPort = 6000;
    st.cmdLine.ProxyHost = "127.0.0.1";
    st.cmdLine.ProxyPort = 1080;
    st.LoginMsg = *BuildLoginMsg("abc", "k");
  }
  // A direct connection whose socket stands after `ms` (never: none), its login sent by the main
  // loop's login step once it does.
  void ConnectDirect(std::optional<uint32_t> standsAfterMs) {
    socket.connectAtOnce = false;
    transport.ConnectDirect();
    st.TimerBong.Start();
    if (!standsAfterMs) return;
    clock.Advance(*standsAfterMs);
    socket.state = platform::Socket::kConnected;
  }
  // Through the proxy, accepted at once; the replies given.
  void ConnectThroughProxy(const std::vector<std::vector<uint8_t>>& replies) {
    socket.connectAtOnce = true;
    transport.ConnectToSock5Server();
    for (const auto& r : replies) Deliver(r);
  }
  // When the login went out, by the clock.
  std::optional<uint32_t> LoginSentAt() const { return loginSentAt_; }
  int TimeOuts() const { return hooks.loginTimeOuts; }
  int Lost() const { return hooks.loginsLost; }
  int Reconnects() const { return static_cast<int>(std::count(log.begin(), log.end(), "reconnect")); }
  void Receive(const Record& r) { Deliver(r); }
  bool SocketClosed() const { return socket.state == platform::Socket::kClosed; }
  size_t ProxyBoxes() const { return hooks.messages.size(); }
  // An attempt's relogin on an accepted login's link.
  void Relogin() {
    st.LoggedIn = true;
    st.LoginMsg[kCmdOffset] = kCmdRelogin;
  }
  uint32_t Now() { return clock.TickMs(); }
  void Answer() { st.EndLoginWatch(); }
  void PeerClose() { socket.PeerClose(); }
  void ProxyConnectReply() { Deliver(Hex("05 00 00 01 00 00 00 00 00 00")); }
  bool LoginOut() const { return st.loginOut; }
  // Runs the clock `ms` on and notes the first time the login was sent.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 10) {
      clock.Advance(10);
      if (!loginSentAt_ && st.loginOut) loginSentAt_ = clock.TickMs();
    }
  }

 private:
  std::optional<uint32_t> loginSentAt_;
};

const Case kCases[] = {
    {"a connection that never stands: its full time from the connect, then given up",
     [](LoginWatch& t) {
       t.ConnectDirect(std::nullopt);
       t.Run(kTimeOutMs - 10);
       EXPECT_EQ(t.Lost(), 0);
       t.Run(10);
       EXPECT_TRUE(t.SocketClosed());
     },
     0, 1},
    {"the answer arrived in the last moment of its time: taken, not timed out",
     [](LoginWatch& t) {
       t.ConnectDirect(0);
       t.Run(1000);
       ASSERT_TRUE(t.LoginSentAt());
       while (t.Now() - *t.LoginSentAt() < kTimeOutMs - 30) t.Run(10);
       Record reply{};
       reply[kCmdOffset] = kCmdLogin;
       t.Receive(reply);
       t.Run(50);
       EXPECT_FALSE(t.SocketClosed());
     },
     0},
    {"a relogin's answer arrived in the last moment of its time: taken, the link kept",
     [](LoginWatch& t) {
       t.Relogin();
       t.ConnectDirect(0);
       t.Run(1000);
       ASSERT_TRUE(t.LoginSentAt());
       while (t.Now() - *t.LoginSentAt() < kTimeOutMs - 30) t.Run(10);
       Record reply{};
       reply[kCmdOffset] = kCmdReloginResult;
       t.Receive(reply);
       t.Run(50);
       EXPECT_FALSE(t.SocketClosed());
     },
     0},
    {"a login timed out, then its connection ends: lost then, its box already shown",
     [](LoginWatch& t) {
       t.ConnectDirect(0);
       t.Run(kTimeOutMs + 1000);
       EXPECT_EQ(t.TimeOuts(), 1);
       t.PeerClose();
     },
     1, 1},
    {"the socket stands after 20 s: the login's full time from when it went out",
     [](LoginWatch& t) {
       t.ConnectDirect(20000);
       t.Run(1000);
       ASSERT_TRUE(t.LoginSentAt());
       const uint32_t sent = *t.LoginSentAt();
       while (t.Now() - sent < kTimeOutMs - 10) t.Run(10);
       EXPECT_EQ(t.TimeOuts(), 0);
       t.Run(20);
     },
     1},
    {"the login answered",
     [](LoginWatch& t) {
       t.ConnectDirect(0);
       t.Run(1000);
       t.Answer();
       t.Run(2 * kTimeOutMs);
     },
     0},
    {"the peer closes before the answer: the login is lost at once",
     [](LoginWatch& t) {
       t.ConnectDirect(0);
       t.Run(10000);
       t.PeerClose();
       EXPECT_EQ(t.Lost(), 1);
       t.Run(2 * kTimeOutMs);
     },
     0, 1},
    {"the peer closes after the answer arrived, before it was taken",
     [](LoginWatch& t) {
       t.ConnectDirect(0);
       t.Run(1000);
       Record reply{};
       reply[kCmdOffset] = kCmdLogin;
       t.Receive(reply);
       t.PeerClose();
       t.Run(2 * kTimeOutMs);
     },
     0},
    {"a relogin unanswered: one failed attempt, no time-out",
     [](LoginWatch& t) {
       t.Relogin();
       t.ConnectDirect(0);
       t.Run(1000);
       ASSERT_TRUE(t.LoginOut());
       t.Run(kTimeOutMs);
       EXPECT_TRUE(t.SocketClosed());
     },
     0, 0, 1},
    {"a relogin's connection ends before its answer: one failed attempt",
     [](LoginWatch& t) {
       t.Relogin();
       t.ConnectDirect(0);
       t.Run(1000);
       t.PeerClose();
       t.Run(2 * kTimeOutMs);
     },
     0, 0, 1},
    {"a relogin's connection ends before the relogin went out: one failed attempt",
     [](LoginWatch& t) {
       t.Relogin();
       t.ConnectDirect(0);
       t.PeerClose();
       t.Run(2 * kTimeOutMs);
     },
     0, 0, 1},
    {"a second connection 20 s after the first login: its own full time",
     [](LoginWatch& t) {
       t.ConnectDirect(0);
       t.Run(20000);
       t.ConnectDirect(0);
       t.Run(kTimeOutMs - 100);
       EXPECT_EQ(t.TimeOuts(), 0);
       t.Run(500);  // its login went out at the login step's tick, a moment after the connect
     },
     1},
    {"the proxy refuses its methods: its box tells the player, no time-out follows",
     [](LoginWatch& t) {
       t.ConnectThroughProxy({Hex("05 ff")});
       EXPECT_EQ(t.ProxyBoxes(), 1u);
       t.Run(2 * kTimeOutMs);
     },
     0, 1},
    {"through the proxy: the login's full time from the end of the handshake",
     [](LoginWatch& t) {
       t.ConnectThroughProxy({Hex("05 00")});
       t.Run(20000);
       t.ProxyConnectReply();
       EXPECT_TRUE(t.LoginOut());
       t.Run(kTimeOutMs - 10);
       EXPECT_EQ(t.TimeOuts(), 0);
       t.Run(20);
     },
     1},
};

TEST_P(LoginWatch, EachLoginEndsOnceInItsWay) {
  GetParam().run(*this);
  EXPECT_EQ(TimeOuts(), GetParam().timeOuts);
  EXPECT_EQ(Lost(), GetParam().lost);
  EXPECT_EQ(Reconnects(), GetParam().reconnects);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginWatch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Case" + std::to_string(info.index);
                         });

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

}  // namespace
}  // namespace session::testing
