// The proxy's handshake as part of its connect, on the whole stack: the whole client, a real
// SOCKS5 server behind a relay that holds its answers, the test server (in this process, on the
// fake clock) and the stand-in hall (a child process), over real sockets.
#include <optional>

#include "session/state.h"
#include "tests/flow/client_e2e_fixture.h"
#include "tests/session/held_relay.h"
#include "tests/session/net_helpers.h"

namespace session_test {
namespace {

constexpr uint32_t kLoginMs = 30000;  // a fresh login's watch
constexpr uint32_t kSlackMs = 100;    // the relay's accept and the steps of 10 ms

class ProxyE2e : public ClientEndToEnd {
 protected:
  ProxyE2e() : ClientEndToEnd("proxy_e2e") {
    wake.start(1);
    shell.answerAtOnce = false;
  }
  // The client's line names the relay in front of the SOCKS5 server.
  bool ThroughTheProxy() {
    if (!socks.started()) return false;
    options.proxyType = "5";
    options.proxyHost = "127.0.0.1";
    options.proxyPort = std::to_string(relay.port());
    return true;
  }
  bool Seated() {
    for (const cards::SeatRecord& seat : client.cards.custom) {
      if (seat.name.empty()) return false;
    }
    return client.flow->st.isOnline;
  }

  session::testing::Socks5Server socks;
  session::testing::HeldRelay relay{clock, socks.port()};
};

struct FreshCase {
  const char* name;
  bool proxy;
  std::optional<uint32_t> answerAfterMs;  // the proxy's handshake; none: never answered
  const char* box;                        // none: seated
};

class FreshLoginE2e : public ProxyE2e, public ::testing::WithParamInterface<FreshCase> {};

// A fresh login whose connection stands and then hears nothing has its login's 30 s, then a box
// tells what failed: through a proxy that accepts and never answers its handshake, the proxy's
// box, the connection to it closed; directly, to a server that never answers the login, the
// connection's box. The client carries on behind the proxy's box: the hall's 22 logs
// in anew. A proxy answering late but within the login's time seats the player, with no box.
TEST_P(FreshLoginE2e, AStalledConnectionIsToldAtTheLoginsTime) {
  const FreshCase& c = GetParam();
  if (c.proxy) {
    ASSERT_TRUE(ThroughTheProxy()) << "microsocks did not start";
  }
  relay.holdMs = c.answerAfterMs;
  ASSERT_TRUE(StartServerAndHall(c.box && !c.proxy ? "expect 18\n" : "login accept\nseat\n"));
  const uint32_t started = clock.TickMs();
  ASSERT_TRUE(Start());
  if (!c.box) {
    ASSERT_TRUE(DriveUntil([&] { return Seated(); }, kLoginMs)) << srv->Failure();
    EXPECT_GE(clock.TickMs() - started, *c.answerAfterMs);
    EXPECT_TRUE(shell.boxes.empty()) << shell.boxes.front();
    return;
  }
  ASSERT_TRUE(DriveUntil([&] { return !shell.boxes.empty(); }, kLoginMs + 5000));
  EXPECT_GE(clock.TickMs() - started, kLoginMs);
  EXPECT_LE(clock.TickMs() - started, kLoginMs + 300 + kSlackMs);  // direct: from the login out
  EXPECT_EQ(shell.boxes, std::vector<std::string>{c.box});
  EXPECT_EQ(shell.ends, 0);
  EXPECT_TRUE(form().Visible());
  if (!c.proxy) return;
  ASSERT_EQ(relay.Connections().size(), 1u);
  EXPECT_TRUE(DriveUntil([&] { return relay.Connections()[0].closedMs.has_value(); }, 1000))
      << "the stalled connection left open";
  EXPECT_EQ(srv->Connections(), 0);

  relay.holdMs = 0;
  hall->Command("send 22");
  ASSERT_TRUE(DriveUntil([&] { return Seated(); }, 10000)) << srv->Failure();
  EXPECT_EQ(CountReceived(session::kCmdLogin), 1);
}

const FreshCase kFreshCases[] = {
    {"ProxyNeverAnswers", true, std::nullopt, ": 请求代理失败！"},
    {"ServerNeverAnswers", false, 0, "警告: 连接服务器失败，请检查您的网络！"},
    {"ProxyAnswersAt4s", true, 4000, nullptr},
    {"ProxyAnswersAt9s", true, 9000, nullptr},
    {"ProxyAnswersAt25s", true, 25000, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, FreshLoginE2e, ::testing::ValuesIn(kFreshCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Seated through the proxy, the server drops the link, and the proxy, still accepting, answers
// no handshake from then on. Each attempt's connect, its handshake with it, has its 10 s: the client
// closes it at the attempts' next tick and opens the next, with no box, the table still shown and
// the series counting each attempt. A proxy answering again 9 s into an attempt's connect seats
// that attempt's relogin, and the keep-alive that waited goes out behind it; after the next loss
// one answering 4 s in seats the first attempt of a series of its own.
TEST_F(ProxyE2e, AReloginAttemptsStalledHandshakeEndsWithItsConnect) {
  ASSERT_TRUE(ThroughTheProxy()) << "microsocks did not start";
  ASSERT_TRUE(StartServerAndHall("login accept\nseat\nrelogin accept\nrelogin accept\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(DriveUntil([&] { return Seated(); }, 5000)) << srv->Failure();
  session::State& st = client.flow->st;

  relay.holdMs.reset();
  const size_t seated = relay.Connections().size();
  srv->Drop();
  constexpr size_t kStalled = 3;
  ASSERT_TRUE(DriveUntil([&] { return relay.Connections().size() > seated + kStalled; }, 60000))
      << relay.Connections().size() - seated << " attempts in 60 s";
  const auto conns = relay.Connections();
  for (size_t i = seated; i < seated + kStalled; ++i) {
    SCOPED_TRACE(i - seated);
    const uint32_t began = conns[i].acceptedMs;
    EXPECT_GE(conns[i + 1].acceptedMs - began, session::kConnectTimeoutMs - kSlackMs);
    EXPECT_LE(conns[i + 1].acceptedMs - began,
              session::kConnectTimeoutMs + session::kAttemptMs + kSlackMs);
    ASSERT_TRUE(conns[i].closedMs.has_value()) << "an attempt's connection left open";
    EXPECT_GE(*conns[i].closedMs - began, session::kConnectTimeoutMs - kSlackMs);
    EXPECT_LE(*conns[i].closedMs, conns[i + 1].acceptedMs + kSlackMs);
  }
  EXPECT_FALSE(st.isOnline);
  EXPECT_EQ(st.rc.ReconnectCount, static_cast<int>(kStalled + 1));
  for (const cards::SeatRecord& seat : client.cards.custom) EXPECT_FALSE(seat.name.empty());
  EXPECT_TRUE(shell.boxes.empty()) << shell.boxes.front();
  EXPECT_EQ(CountReceived(session::kCmdRelogin), 0);

  const struct {
    uint32_t answerAfterMs;
    int relogins;
  } answered[] = {{9000, 1}, {4000, 2}};
  for (const auto& a : answered) {
    SCOPED_TRACE(a.answerAfterMs);
    if (a.relogins > 1) {
      srv->Drop();
      ASSERT_TRUE(DriveUntil([&] { return !st.isOnline; }, 5000));
    }
    relay.holdMs = a.answerAfterMs;
    const size_t before = relay.Connections().size();
    const int keepAlives = CountReceived(session::kCmdKeepAlive);
    ASSERT_TRUE(DriveUntil([&] { return relay.Connections().size() > before; }, 13000));
    ASSERT_TRUE(DriveUntil([&] { return st.isOnline; }, 12000)) << srv->Failure();
    EXPECT_GE(clock.TickMs() - relay.Connections()[before].acceptedMs, a.answerAfterMs);
    EXPECT_EQ(relay.Connections().size(), before + 1) << "the answered attempt replaced";
    EXPECT_EQ(CountReceived(session::kCmdRelogin), a.relogins);
    EXPECT_TRUE(
        DriveUntil([&] { return CountReceived(session::kCmdKeepAlive) > keepAlives; }, 1000))
        << "the keep-alive that waited";
  }
  EXPECT_EQ(st.rc.ReconnectCount, 1);  // the second loss's series
  EXPECT_TRUE(shell.boxes.empty()) << shell.boxes.front();
  EXPECT_EQ(shell.ends, 0);
}

}  // namespace
}  // namespace session_test
