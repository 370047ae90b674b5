// A link that stops carrying packets without a word (no FIN, no RST), made by taking the private
// network's loopback down: the client's socket finds it lost on the kernel's own timers, and the
// test server sends again, after the relogin, what the silent link did not deliver. The first
// test waits on those timers in real time (about 13 s).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <array>

#include "platform/socket_qt.h"
#include "session/records.h"
#include "tests/session/net_helpers.h"
#include "tests/session/server_fixture.h"
#include "tests/support/private_network.h"

namespace session::testing {
namespace {

using platform::QtSocket;

#define SKIP_WITHOUT_PRIVATE_NETWORK()                                                    \
  if (!net_test::PrivateNetworkMissing().empty()) GTEST_SKIP() << net_test::PrivateNetworkMissing()

// Two links go silent at once, one idle and one just written to: each is found lost within the
// bound, with the close event a peer's close raises; with the network back, the socket connects
// again.
TEST(SilentLink, TheSocketFindsASilentLinkLostAndRaisesTheCloseEvent) {
  SKIP_WITHOUT_PRIVATE_NETWORK();
  QTcpServer listener;
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
  int accepted = 0;
  QObject::connect(&listener, &QTcpServer::newConnection, [&] {
    while (listener.nextPendingConnection()) ++accepted;  // the listener owns them
  });
  struct Link {
    QtSocket socket;
    int closes = 0;
    qint64 lostAfterMs = -1;
  };
  std::array<Link, 2> links;  // idle, written to
  QElapsedTimer silent;
  for (Link& l : links) {
    l.socket.onClose = [&l, &silent] {
      ++l.closes;
      l.lostAfterMs = silent.elapsed();
    };
    l.socket.Connect("127.0.0.1", listener.serverPort());
  }
  ASSERT_TRUE(PumpUntil([&] {
    return accepted == 2 && links[0].socket.State() == QtSocket::kConnected &&
           links[1].socket.State() == QtSocket::kConnected;
  }));

  ASSERT_TRUE(net_test::SetLoopbackUp(false));
  silent.start();
  const Record keepAlive = KeepAliveRecord(1);
  links[1].socket.SendData(keepAlive);
  const bool found =
      PumpUntil([&] { return links[0].closes > 0 && links[1].closes > 0; },
                QtSocket::kLostWithinMs + 5000);
  ASSERT_TRUE(net_test::SetLoopbackUp(true));
  ASSERT_TRUE(found) << "a silent link still reads as connected after "
                     << QtSocket::kLostWithinMs + 5000 << " ms";
  for (const char* name : {"idle", "written to"}) {
    Link& l = links[name[0] == 'i' ? 0 : 1];
    SCOPED_TRACE(name);
    EXPECT_LE(l.lostAfterMs, QtSocket::kLostWithinMs);
    EXPECT_EQ(l.closes, 1);
    EXPECT_EQ(l.socket.State(), QtSocket::kClosed);
  }

  links[0].socket.Connect("127.0.0.1", listener.serverPort());
  EXPECT_TRUE(PumpUntil([&] { return links[0].socket.State() == QtSocket::kConnected; }));
}

class SilentServer : public ServerTest {
 protected:
  void SetUp() override { SKIP_WITHOUT_PRIVATE_NETWORK(); }
  void TearDown() override { net_test::SetLoopbackUp(true); }
};

// The bots play on while the client's network carries nothing; the client gives the link up and
// comes back with a relogin: its answer is followed by every record written to the silent link,
// in order, and nothing else.
TEST_F(SilentServer, AReloginGetsWhatTheSilentLinkDidNotDeliver) {
  Start("login accept\nseat\nauto\n");
  Send(*BuildLoginMsg("abc", "key"));
  Read(5);
  const server::Game& game = srv->game();
  const auto botsTurn = [&] {
    return game.phase() == server::Game::Phase::kPlaying && game.Turn() >= 0 &&
           game.Turn() != game.ClientIndex();
  };
  for (int i = 0; i < 600 && !botsTurn(); ++i) Run(100);
  ASSERT_TRUE(botsTurn());
  ReadArrived();
  // What the client has is acknowledged before its network goes silent: a record whose
  // acknowledgement its kernel still held back would count as missed and come again.
  ASSERT_TRUE(PumpUntil([&] {
    srv->Poll();
    return srv->Unacknowledged() == 0;
  }));

  ASSERT_TRUE(net_test::SetLoopbackUp(false));
  const size_t before = srv->Sent().size();
  Run(5000);
  const std::vector<Record> written(srv->Sent().begin() + static_cast<long>(before),
                                    srv->Sent().end());
  ASSERT_FALSE(written.empty());
  EXPECT_TRUE(ReadArrived().empty());
  client->abort();  // its reset is lost as well
  ASSERT_TRUE(net_test::SetLoopbackUp(true));

  Connect();
  Record relogin = *BuildLoginMsg("abc", "key");
  MakeReloginMsg(relogin, srv->tag, 1);
  Send(relogin);
  const std::vector<Record> got = Read(1 + written.size());
  EXPECT_EQ(got[0][kCmdOffset], kCmdReloginResult);
  EXPECT_TRUE(std::equal(written.begin(), written.end(), got.begin() + 1));
  EXPECT_TRUE(ReadArrived().empty());
}

}  // namespace
}  // namespace session::testing
