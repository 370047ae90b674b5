// A link that stops carrying packets in the middle of a hand, on the whole stack: in a private
// network whose loopback the test takes down, no FIN or RST reaches either side. A short silence
// passes with nothing lost; a long one the client must find lost on its own within the bound, and
// once the network is back, relogin and play on. While the loopback is down the clocks run at the
// real pace, as the kernel's timers do (about 30 s each).
#include <QElapsedTimer>

#include "platform/socket_qt.h"
#include "table/controls.h"
#include "tests/platform/forms_test_util.h"
#include "tests/flow/reconnect_e2e_fixture.h"
#include "tests/support/private_network.h"

namespace session_test {
namespace {

class SilentLinkE2e : public ReconnectEndToEnd {
 protected:
  // hall: the test's hall folder, one for each test that may run beside another.
  explicit SilentLinkE2e(const char* hall = "silent_link_e2e") : ReconnectEndToEnd(hall) {}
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
  // The own turn taken through the window: the right-most card on a lead, else the pass.
  void Move() {
    table::TableControls& ui = table::Ui(*client.mainForm);
    const cards::SeatRecord& own = client.cards.custom[0];
    platform::Control* button = &ui.Operation[2];
    if (client.hand.lastPlayType == 0) {
      platform::Image& card = ui.cardImage0[own.cards[own.sum - 1].ind];
      card.SetTop(client.table.cardTop - card.Height() / 5);
      button = &ui.Operation[0];
    }
    const QPoint at = forms_test::At(*button, 3, 3);
    forms_test::MoveTo(*client.mainForm, at);
    forms_test::Press(*client.mainForm, at);
    forms_test::Release(*client.mainForm, at);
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

// A 15 s silence in a hand (a Wi-Fi roam, a handover), the player's move written 1 s into it: the
// link is not given up, the move reaches the server on the same connection once the link carries
// again, and the hand goes on with no relogin.
class ShortSilenceE2e : public SilentLinkE2e {
 protected:
  ShortSilenceE2e() : SilentLinkE2e("short_silence_e2e") {}
};

TEST_F(ShortSilenceE2e, AShortSilencePassesWithTheMoveWrittenInIt) {
  ASSERT_NO_FATAL_FAILURE(SeatedInAHand());
  srv->game().clientTimeoutMs = 120000;  // the table waits for the client through the silence
  ASSERT_TRUE(RunUntil([&] { return client.hand.ownTurn && client.hand.myTurn; }, 120000))
      << srv->Failure();
  ASSERT_TRUE(AllAcknowledged());
  const size_t moves = ClientMoves().size();
  bool closed = false;
  const auto watchLink = [&] {
    closed = closed || client.socket.State() != platform::Socket::kConnected;
    return closed;
  };

  ASSERT_TRUE(net_test::SetLoopbackUp(false));
  QElapsedTimer silent;
  silent.start();
  RunInRealTime([&] { return watchLink() || silent.elapsed() >= 1000; }, 2000);
  Move();
  RunInRealTime([&] { return watchLink() || silent.elapsed() >= 15000; }, 16000);
  ASSERT_TRUE(net_test::SetLoopbackUp(true));
  const bool arrived = RunInRealTime(
      [&] { return watchLink() || ClientMoves().size() > moves; },
      platform::QtSocket::kUnackedMs);
  EXPECT_FALSE(closed) << "the link was given up " << silent.elapsed() << " ms into the silence";
  ASSERT_TRUE(arrived) << "the move did not reach the server";
  RecordProperty("move_arrived_after_ms", static_cast<int>(silent.elapsed()));
  EXPECT_EQ(CountReceived(session::kCmdRelogin), 0);
  ASSERT_TRUE(PlayedUntil(1, 1)) << "the hand did not end after the silence";
  EXPECT_FALSE(closed);
  EXPECT_EQ(CountReceived(session::kCmdRelogin), 0);
  const Logged log = TakeLog();
  EXPECT_EQ(log.drops, 0);
  for (const std::string& f : log.faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace session_test
