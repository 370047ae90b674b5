// A link that stops carrying packets in the middle of a hand, on the whole stack: in a private
// network whose loopback the test takes down, no FIN or RST reaches either side. The client must
// find the link lost on its own within the bound, and once the network is back, relogin and play
// on. While the loopback is down the clocks run at the real pace, as the kernel's timers do
// (about 15 s).
#include <QElapsedTimer>

#include "platform/socket_qt.h"
#include "tests/flow/reconnect_e2e_fixture.h"
#include "tests/support/private_network.h"

namespace session_test {
namespace {

class SilentLinkE2e : public ReconnectEndToEnd {
 protected:
  SilentLinkE2e() : ReconnectEndToEnd("silent_link_e2e") {}
  void SetUp() override {
    if (!net_test::PrivateNetworkMissing().empty())
      GTEST_SKIP() << net_test::PrivateNetworkMissing();
  }
  void TearDown() override { net_test::SetLoopbackUp(true); }

  // The client's kernel acknowledges what it has before the loopback goes down: a record whose
  // acknowledgement it still held back would count as missed on the server and come again.
  bool AllAcknowledged() {
    QElapsedTimer real;
    real.start();
    for (srv->Poll(); srv->Unacknowledged() > 0; srv->Poll()) {
      if (real.elapsed() > 2000) return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);  // woken within 5 ms
    }
    return true;
  }
  // The fake clock at the real one's pace, so that the client's and the server's clocks run with
  // the kernel's timers; false after maxRealMs.
  bool RunInRealTime(const std::function<bool()>& done, qint64 maxRealMs) {
    QElapsedTimer real;
    real.start();
    qint64 fake = 0;
    while (!done()) {
      if (real.elapsed() > maxRealMs || srv->Failed()) return false;
      if (fake < real.elapsed()) {
        Step();
        fake += 10;
      } else {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);  // woken within 5 ms
      }
    }
    return true;
  }
};

TEST_F(SilentLinkE2e, ALinkThatStopsCarryingPacketsIsFoundLostAndTheHandGoesOn) {
  ASSERT_NO_FATAL_FAILURE(SeatedInAHand());
  srv->game().clientTimeoutMs = 120000;  // the table waits for the client through the outage
  ASSERT_TRUE(AllAcknowledged());

  ASSERT_TRUE(net_test::SetLoopbackUp(false));
  QElapsedTimer silent;
  silent.start();
  const bool found = RunInRealTime(
      [&] { return client.socket.State() == platform::Socket::kClosed; },
      platform::QtSocket::kLostWithinMs + 5000);
  const qint64 lostAfterMs = silent.elapsed();
  ASSERT_TRUE(found) << "the client still takes the silent link for a live one after "
                     << lostAfterMs << " ms";
  EXPECT_LE(lostAfterMs, platform::QtSocket::kLostWithinMs);
  RecordProperty("lost_after_ms", static_cast<int>(lostAfterMs));
  ASSERT_TRUE(RunInRealTime([&] { return !client.flow->st.isOnline; }, 2000));
  EXPECT_EQ(CountReceived(session::kCmdRelogin), 0);

  ASSERT_TRUE(net_test::SetLoopbackUp(true));
  ASSERT_TRUE(RunUntil(
      [&] { return CountReceived(session::kCmdRelogin) >= 1 && client.flow->st.isOnline; },
      30000))
      << "no relogin accepted once the network was back";
  ASSERT_TRUE(RunUntil([&] { return client.hand.ownTurn; }, 60000)) << srv->Failure();
  CountsAsTheServer();
  ASSERT_TRUE(PlayedUntil(1, 1)) << "the hand did not end after the relogin";
  ASSERT_TRUE(PlayedUntil(2, 2)) << "the next hand was not played";

  const Logged log = TakeLog();
  EXPECT_EQ(log.drops, 0);
  EXPECT_FALSE(log.reloginsResent.empty());
  for (const std::string& f : log.faults) ADD_FAILURE() << f;
  EXPECT_EQ(shell.ends, 0);
}

}  // namespace
}  // namespace session_test
