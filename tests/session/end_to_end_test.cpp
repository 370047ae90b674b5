// The transport against the test server, directly and through a real SOCKS5 server.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "dispatch/records.h"
#include "session/records.h"
#include "session/send_queue.h"
#include "tests/session/net_transport_fixture.h"
#include "tools/server/script_server.h"

namespace session::testing {
namespace {

enum class Route { kDirect, kProxy, kProxyWithPassword };

// The steps run in order, and the test below follows them: login reply, seat records, two
// keep-alives from the client, one record 23 to it, its chat, then echoing. Changing a step means
// changing the matching checks.
constexpr const char* kScenario = R"(
login accept turn=15
seat
expect 24 6=1 260=0x5a 261=0xa5   # the keep-alive carries the own seat and the server's tag
expect 24
send 23 6=2 15=1 100=0xab 259=0xcd
expect 19 6=1 9=1 16=0x68 17=0x69 18=0 217=0x61 218=0x62 219=0x63 220=0
echo
)";

// Runs one scenario over each route. The hook set in SetUp plays the dispatcher's part, changing
// only the state that the transport and keep-alives need.
class EndToEndTest : public NetTransportTest, public ::testing::WithParamInterface<Route> {
 protected:
  void SetUp() override {
    NetTransportTest::SetUp();
    ASSERT_TRUE(srv.Listen());
    pollServer = [this] { srv.Poll(); };
    st.cmdLine.ServerIP = "127.0.0.1";
    st.cmdLine.ServerPort = srv.Port();
    st.LoginMsg = *BuildLoginMsg("abc", "secret-key");
    // What the dispatcher will do with the records these tests need.
    hooks.onDispatch = [this](Record& m) {
      const uint8_t cmd = m[kCmdOffset];
      // The server's tag is picked up here so that later keep-alives can return it; the script's
      // first expect wants 5a a5 in bytes 260 and 261.
      if (dispatch::CarriesSessionTag(cmd)) others.dispatch.SessionTag = {m[260], m[261]};
      if (cmd == kCmdLogin) {
        st.TimerKeepAlive.Start();
        loginReplyMs = clock.TickMs();
        st.Disconnect_Flag = false;
        if (m[15] == 1) st.LoggedIn = st.isOnline = true;
      }
    };
  }

  void Connect() {
    // On the direct route the login step sends the login, so its timer has to run. Through a proxy
    // the login goes out when the handshake ends.
    if (GetParam() == Route::kDirect) {
      st.TimerBong.Start();
      transport.ConnectDirect();
      return;
    }
    // Server and command line get the same credentials, both empty on the plain proxy route. The
    // proxy has to be started first, because its port is read below.
    const bool password = GetParam() == Route::kProxyWithPassword;
    proxy = std::make_unique<Socks5Server>(password ? "player" : "", password ? "pa55" : "");
    ASSERT_TRUE(proxy->started());
    st.cmdLine.ProxyType = 5;
    st.cmdLine.ProxyHost = "127.0.0.1";
    st.cmdLine.ProxyPort = proxy->port();
    st.cmdLine.ProxyUser = password ? "player" : "";
    st.cmdLine.ProxyPassword = password ? "pa55" : "";
    transport.ConnectToSock5Server();
  }

  size_t KeepAlivesAtServer() const {
    size_t n = 0;
    for (const Record& r : srv.Received()) n += r[kCmdOffset] == kCmdKeepAlive;
    return n;
  }

  // Declared before the proxy and therefore destroyed after it.
  server::ScriptServer srv{clock, server::ParseScript(kScenario).steps};
  std::unique_ptr<Socks5Server> proxy;
  uint32_t loginReplyMs = 0;
};

TEST_P(EndToEndTest, LoginKeepAliveAndRecordsBothWays) {
  Connect();
  // Five records are the login reply and the four seat records that follow it.
  ASSERT_TRUE(DriveUntil([&] { return hooks.dispatched.size() >= 5; }));
  ASSERT_FALSE(srv.Failed()) << srv.Failure();

  // The login went out once, byte-exact, with the tag and bytes 8-11 the login step writes.
  ASSERT_GE(srv.Received().size(), 1u);
  EXPECT_EQ(Dump(srv.Received()[0]),
            Dump(Golden({{2, "0012"}, {14, "01"}, {16, "616263"}, {32, "7365637265742d6b6579"}})));
  EXPECT_EQ(hall.posts.back(), 771);
  EXPECT_EQ(hooks.dispatched[0][kCmdOffset], kCmdLogin);
  EXPECT_EQ(hooks.dispatched[0][11], 15);
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(hooks.dispatched[i][kCmdOffset], 20);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&hooks.dispatched[1][168])), "abc");
  EXPECT_TRUE(st.isOnline);

  // Keep-alives every 5 seconds from the login reply, none before.
  Advance(loginReplyMs + 4990 - clock.TickMs());
  EXPECT_EQ(KeepAlivesAtServer(), 0u);
  ASSERT_TRUE(DriveUntil([&] { return KeepAlivesAtServer() >= 1; }, 1000));
  Advance(loginReplyMs + 9990 - clock.TickMs());
  EXPECT_EQ(KeepAlivesAtServer(), 1u);
  ASSERT_TRUE(DriveUntil([&] { return KeepAlivesAtServer() >= 2; }, 1000));
  std::vector<uint32_t> keepAliveMs;
  // Times come from the client's socket, not from the server's arrivals. The second upper bound is
  // 120 ms rather than 60, as the lateness of two periods can add up.
  for (const auto& [ms, cmd] : socket.sends) {
    if (cmd == kCmdKeepAlive) keepAliveMs.push_back(ms - loginReplyMs);
  }
  ASSERT_EQ(keepAliveMs.size(), 2u);
  EXPECT_GE(keepAliveMs[0], 5000u);
  EXPECT_LE(keepAliveMs[0], 5060u);
  EXPECT_GE(keepAliveMs[1], 10000u);
  EXPECT_LE(keepAliveMs[1], 10120u);

  // A record from the server reaches the dispatcher intact.
  ASSERT_TRUE(DriveUntil([&] { return hooks.dispatched.back()[kCmdOffset] == 23; }));
  // Bytes 260 and 261 hold the tag 5a a5, which the script's send line does not list.
  EXPECT_EQ(Dump(hooks.dispatched.back()),
            Dump(Golden({{2, "0017"}, {6, "02"}, {15, "01"}, {100, "ab"}, {259, "cd5aa5"}})));

  // A chat record reaches the server as built.
  st.TimerKeepAlive.Stop();
  others.social.ChatText = "hi";
  // Only command, seat and kind are set. The script also expects "hi" at byte 16 and the name
  // "abc" at 217, so both must be filled in on the way out.
  Record chat{};
  chat[kCmdOffset] = kCmdChat;
  chat[kSeatOffset] = 1;
  chat[kChatKindOffset] = 1;
  SendMsg(st, others.refs, chat);
  ASSERT_TRUE(DriveUntil([&] { return srv.Finished(); }));
  ASSERT_FALSE(srv.Failed()) << srv.Failure();
  // The server relays it to the table, the sender included, byte 6 unchanged.
  ASSERT_TRUE(DriveUntil([&] { return hooks.dispatched.back()[kCmdOffset] == kCmdChat; }));
  EXPECT_EQ(hooks.dispatched.back()[kSeatOffset], 1);
  EXPECT_EQ(hooks.dispatched.back()[16], 0x68);

  // Echoed records come back byte for byte, in order.
  std::mt19937 random(7);
  std::vector<Record> sent;
  for (int i = 0; i < 40; ++i) {
    Record r;
    for (uint8_t& b : r) b = static_cast<uint8_t>(random());
    // Overwrites the random command byte, which could otherwise equal the login's and make the
    // hook restart the keep-alive timer.
    r[kCmdOffset] = 50;
    SendMsg(st, others.refs, r);
    sent.push_back(r);
  }
  // Nothing has driven the connection since the sends, so no echo is counted yet. The chat's relay
  // was awaited above for the same reason: it would shift every index by one.
  const size_t before = hooks.dispatched.size();
  ASSERT_TRUE(DriveUntil([&] { return hooks.dispatched.size() >= before + sent.size(); }));
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(hooks.dispatched[before + i], sent[i]) << i;
  }
  EXPECT_TRUE(hooks.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Routes, EndToEndTest,
                         ::testing::Values(Route::kDirect, Route::kProxy,
                                           Route::kProxyWithPassword),
                         [](const auto& info) {
                           // Test names must be unique, so a new route needs its own branch here;
                           // it would otherwise share the last name.
                           return info.param == Route::kDirect  ? "Direct"
                                  : info.param == Route::kProxy ? "Proxy"
                                                                : "ProxyWithPassword";
                         });

}  // namespace
}  // namespace session::testing
