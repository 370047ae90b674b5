// A link that stops carrying packets without a word (no FIN, no RST), made by taking the private
// network's loopback down: the client's socket finds it lost on the kernel's own timers, and the
// test server sends again, after the relogin, what the silent link did not deliver. The silences
// wait on those timers in real time; each runs as a test of its own, beside the others.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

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

// Two links go silent at once, one idle and one written to 1 s into the silence. A silence of 3 s
// or 15 s (a Wi-Fi roam, a handover, a busy router) passes: neither link is given up, and the
// record written into it arrives on the same connection once the link carries again. A silence
// that lasts (45 s) is found lost within the bound, counted from the silence's start when idle and
// from the record it did not carry when written to, with the close event a peer's close raises;
// with the network back, the socket connects again. Real time: up to about 30 s each.
class SilentLink : public ::testing::TestWithParam<int> {};

TEST_P(SilentLink, AShortSilencePassesALongOneIsFoundLost) {
  SKIP_WITHOUT_PRIVATE_NETWORK();
  const int silenceMs = GetParam();
  const bool passes = silenceMs <= QtSocket::kSilencePassesMs;
  constexpr int kWrittenAtMs = 1000;
  QTcpServer listener;
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
  std::vector<QTcpSocket*> peers;  // the listener owns them
  QObject::connect(&listener, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* p = listener.nextPendingConnection()) peers.push_back(p);
  });
  struct Link {
    QtSocket socket;
    int closes = 0;
    qint64 lostAfterMs = -1;
    size_t received = 0;
  };
  std::array<Link, 2> links;  // idle, written to
  QElapsedTimer silent;
  for (Link& l : links) {
    l.socket.onClose = [&l, &silent] {
      ++l.closes;
      l.lostAfterMs = silent.elapsed();
    };
    l.socket.onDataArrival = [&l](size_t) { l.received += l.socket.GetData().size(); };
    l.socket.Connect("127.0.0.1", listener.serverPort());
    ASSERT_TRUE(PumpUntil([&] { return peers.size() == static_cast<size_t>(&l - &links[0] + 1); }));
  }
  ASSERT_TRUE(PumpUntil([&] {
    return links[0].socket.State() == QtSocket::kConnected &&
           links[1].socket.State() == QtSocket::kConnected;
  }));

  ASSERT_TRUE(net_test::SetLoopbackUp(false));
  silent.start();
  PumpUntil([] { return false; }, kWrittenAtMs);
  const Record keepAlive = KeepAliveRecord(1);
  links[1].socket.SendData(keepAlive);
  const std::function<bool()> bothLost = [&] { return links[0].closes > 0 && links[1].closes > 0; };
  const std::function<bool()> anyLost = [&] { return links[0].closes > 0 || links[1].closes > 0; };
  PumpUntil(passes ? anyLost : bothLost,
            (passes ? silenceMs : QtSocket::kLostWithinMs + 5000) - kWrittenAtMs);
  ASSERT_TRUE(net_test::SetLoopbackUp(true));
  const qint64 backAfterMs = silent.elapsed();

  if (passes) {
    // The record written into the silence arrives on its connection; then both links carry the
    // server's record to the client.
    const bool arrived = PumpUntil(
        [&] { return anyLost() || peers[1]->bytesAvailable() >= static_cast<qint64>(kRecordSize); },
        QtSocket::kUnackedMs);
    const qint64 arrivedAfterMs = silent.elapsed();
    for (QTcpSocket* p : peers) {
      p->write(reinterpret_cast<const char*>(keepAlive.data()), kRecordSize);
    }
    PumpUntil([&] {
      return anyLost() || (links[0].received >= kRecordSize && links[1].received >= kRecordSize);
    });
    EXPECT_TRUE(arrived) << "the record written into a " << silenceMs << " ms silence, "
                         << arrivedAfterMs << " ms after its start";
    if (arrived) {
      RecordProperty("written_arrived_after_ms", static_cast<int>(arrivedAfterMs));
      std::printf("a %d ms silence: the written record arrived %lld ms after its start\n",
                  silenceMs, static_cast<long long>(arrivedAfterMs));
    }
    for (int i : {0, 1}) {
      SCOPED_TRACE(i == 0 ? "idle" : "written to");
      EXPECT_EQ(links[i].closes, 0) << "given up " << links[i].lostAfterMs << " ms in";
      EXPECT_EQ(links[i].socket.State(), QtSocket::kConnected);
      EXPECT_GE(links[i].received, kRecordSize) << "the link carries nothing after the silence";
    }
    return;
  }

  ASSERT_TRUE(bothLost()) << "a silent link still reads as connected after " << backAfterMs
                          << " ms";
  const qint64 lostFrom[] = {0, kWrittenAtMs};
  for (int i : {0, 1}) {
    SCOPED_TRACE(i == 0 ? "idle" : "written to");
    Link& l = links[i];
    EXPECT_LE(l.lostAfterMs - lostFrom[i], QtSocket::kLostWithinMs);
    EXPECT_EQ(l.closes, 1);
    EXPECT_EQ(l.socket.State(), QtSocket::kClosed);
    std::printf("a %d ms silence: the %s link found lost %lld ms after its start\n", silenceMs,
                i == 0 ? "idle" : "written", static_cast<long long>(l.lostAfterMs));
  }
  RecordProperty("idle_lost_after_ms", static_cast<int>(links[0].lostAfterMs));
  RecordProperty("written_lost_after_ms", static_cast<int>(links[1].lostAfterMs));

  links[0].socket.Connect("127.0.0.1", listener.serverPort());
  EXPECT_TRUE(PumpUntil([&] { return links[0].socket.State() == QtSocket::kConnected; }));
}

INSTANTIATE_TEST_SUITE_P(Silences, SilentLink, ::testing::Values(3000, 15000, 45000),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param / 1000) + "s";
                         });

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
