// The displays after a hand end to end: the client started as the hall starts it, against the
// scripted server. A hand is dealt, its four results and the jade and lottery notice arrive;
// the jade display, the draw and the score board follow one another, and the ready record for
// the next hand reaches the server.
#include "economy/lottery.h"
#include "tests/flow/client_e2e_fixture.h"

namespace session_test {
namespace {

class AfterHandEndToEnd : public GameEndToEnd {
 protected:
  AfterHandEndToEnd() : GameEndToEnd("after_hand_e2e") {}
  economy::Economy& eco() { return *client.economyModule; }

  // What the table shows now, as a word, noted when it changes.
  void Watch(std::vector<std::string>& seen) {
    economy::BetBarControls& bar = eco().bar;
    std::string now;
    if (eco().afterHand.APNG_Jadefinish.Visible()) {
      now = "jade";
    } else if (bar.APNG_prize.Visible()) {
      uikit::Apng& last = bar.APNG_prizenum[economy::kLotteryDigits - 1];
      now = last.Visible() && !last.CellTimer().Running() ? "prize" : "draw";
    } else if (client.scoreWindows->Score().Visible()) {
      now = "board";
    }
    if (CountReceived(session::kCmdReadyOrLeave) > 0) now = "ready";
    if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
  }
};

TEST_F(AfterHandEndToEnd, JadeDrawAndBoardThenTheReady) {
  ASSERT_TRUE(StartServerAndHall(
      "login accept\n"
      "seat\n"
      "deal level=2\n"
      "wait 12000\n"      // the hand runs past the deal's countdown for watching the cards
      "result 4 1 8 2\n"  // the client's team first and third
      "send 95 16=u16:7 19=text:0;2500;0;30\n"  // the hand's jade and lottery result
      "expect 16 6=4 15=1\n"));
  ASSERT_TRUE(Start());
  std::vector<std::string> seen;
  ASSERT_TRUE(RunUntil(
      [&] {
        Watch(seen);
        return srv->Finished();
      },
      40000))
      << srv->Failure();
  EXPECT_EQ(seen, (std::vector<std::string>{"jade", "draw", "prize", "board", "ready"}));
  EXPECT_EQ(CountReceived(session::kCmdReadyOrLeave), 1);
  EXPECT_FALSE(client.economy.scorePanelPending || client.economy.drawOn);
}

}  // namespace
}  // namespace session_test
