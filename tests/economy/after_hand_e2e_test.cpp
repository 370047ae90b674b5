// The displays after a hand end to end: the client started as the hall starts it, against the
// scripted server. A jade and lottery notice and the hand's result play the jade display, the
// draw and the score board in that order, and the ready record reaches the server.
#include "economy/lottery.h"
#include "tests/startup/client_e2e_fixture.h"

namespace session_test {
namespace {

class AfterHandEndToEnd : public ClientEndToEnd {
 protected:
  AfterHandEndToEnd() : ClientEndToEnd("after_hand_e2e") {}
  economy::Economy& eco() { return *client.economyCalls; }

  // What the table shows now, as a word: the first of jade, draw, prize, board.
  void Watch(std::vector<std::string>& seen) {
    economy::BetBarControls& bar = eco().bar;
    std::string now;
    if (eco().afterHand.APNG_Jadefinish.Visible()) {
      now = "jade";
    } else if (bar.APNG_prize.Visible()) {
      uikit::Apng& last = bar.APNG_prizenum[economy::kLotteryDigits - 1];
      now = last.Visible() && !last.CellTimer().Running() ? "prize" : "draw";
    } else if (!client.economyWindows.boardShows.empty()) {
      now = client.economyWindows.boardShows.back() ? "board centred" : "board";
    }
    if (CountReceived(session::kCmdReadyOrLeave) > 0) now = "ready";
    if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
  }
};

TEST_F(AfterHandEndToEnd, JadeDrawAndBoardThenTheReady) {
  ASSERT_TRUE(StartServerAndHall(
      "login accept\n"
      "seat\n"
      "send 95 16=u16:7 19=text:0;2500;0;30\n"  // the hand's jade and lottery result
      "expect 16 6=4 15=1\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(DriveUntil([&] { return client.economy.jadeAnimOn || srv->Failed(); }));
  // The hand's result display marks the score board pending.
  client.economy.scorePanelPending = true;
  client.economy.scorePanelTime = clock.TickMs();

  std::vector<std::string> seen;
  ASSERT_TRUE(DriveUntil(
      [&] {
        Watch(seen);
        return !client.economyWindows.boardShows.empty() || srv->Failed();
      },
      30000));
  eco().SkipJadeAnim();  // the start button
  ASSERT_TRUE(DriveUntil([&] {
    Watch(seen);
    return srv->Finished() || srv->Failed();
  }));
  EXPECT_FALSE(srv->Failed()) << srv->Failure();
  EXPECT_EQ(seen, (std::vector<std::string>{"jade", "draw", "prize", "board centred", "ready"}));
  EXPECT_EQ(CountReceived(session::kCmdReadyOrLeave), 1);
}

}  // namespace
}  // namespace session_test
