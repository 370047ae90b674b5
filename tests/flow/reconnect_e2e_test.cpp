// Links lost and logins taken again on the whole stack: the whole client, the test server in
// automatic play (in this process, on the fake clock) and the stand-in hall (a child process),
// over real sockets.
#include "hand/hand_records.h"
#include "tests/flow/reconnect_e2e_fixture.h"

namespace session_test {
namespace {

class ReconnectE2e : public ReconnectEndToEnd {
 protected:
  ReconnectE2e() : ReconnectEndToEnd("reconnect_e2e") {}
};

// The server drops the link while the bots play: the client logs in again with a relogin, is
// accepted, gets what the bots played meanwhile and its turn, finishes the hand and plays the
// next.
TEST_F(ReconnectE2e, ADropMidHandIsReloggedAndTheHandsGoOn) {
  ASSERT_NO_FATAL_FAILURE(SeatedInAHand());
  // Once the client has played (its kernel then holds its acknowledgements back a while), just
  // after a bot's play went out: the client has it, though the server's kernel may not have seen
  // it acknowledged yet, and a play taken twice would count that seat's cards twice.
  ASSERT_TRUE(RunUntil(
      [&] {
        const session::Record& last = srv->Sent().back();
        return ClientMoves().size() >= 2 && BotsTurn() &&
               last[session::kCmdOffset] == hand::kCmdPlayed && last[17] > 0 &&
               last[6] != kServerSeat;
      },
      600000));
  srv->Drop();
  ASSERT_TRUE(RunUntil([&] { return !client.flow->st.isOnline; }, 5000));
  ASSERT_TRUE(RunUntil(
      [&] { return CountReceived(session::kCmdRelogin) == 1 && client.flow->st.isOnline; },
      20000))
      << "no relogin accepted";
  EXPECT_EQ(srv->Connections(), 2);

  ASSERT_TRUE(RunUntil([&] { return client.hand.ownTurn; }, 60000)) << srv->Failure();
  CountsAsTheServer();
  ASSERT_TRUE(PlayedUntil(1, 1)) << "the hand did not end after the relogin";
  ASSERT_TRUE(PlayedUntil(2, 2)) << "the next hand was not played";

  const Logged log = TakeLog();
  EXPECT_EQ(log.drops, 0);  // the test's own, not the flag's
  ASSERT_EQ(log.reloginsResent.size(), 1u);
  EXPECT_GT(log.reloginsResent[0], 0) << "the bots' plays while the link was down";
  EXPECT_EQ(log.logins, 0);
  for (const std::string& f : log.faults) ADD_FAILURE() << f;
  EXPECT_EQ(CountReceived(session::kCmdLogin), 1);
  EXPECT_EQ(shell.ends, 0);
}

// The hall asks the client to leave in the middle of a hand (1024), then back (22): the fresh
// login is answered, the player is seated at the game in progress and a whole hand is played.
TEST_F(ReconnectE2e, TheHallsLeaveThenItsReconnectSeatsThePlayerAndAHandIsPlayed) {
  ASSERT_NO_FATAL_FAILURE(SeatedInAHand());
  hall->Command("send 1024");
  ASSERT_TRUE(DriveUntil([&] {
    return client.socket.State() == platform::Socket::kClosed &&
           client.cards.custom[3].name.empty();
  }));
  const session::Record* leave = LastReceived(session::kCmdReadyOrLeave);
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ((*leave)[15], 0);

  hall->Command("send 22");
  ASSERT_TRUE(DriveUntil([&] {
    if (!client.flow->st.LoggedIn) return false;
    for (int s = 0; s < 4; ++s) {
      if (client.cards.custom[s].name.empty()) return false;
    }
    return true;
  }));
  EXPECT_EQ(CountReceived(session::kCmdLogin), 2);
  EXPECT_EQ(CountReceived(session::kCmdRelogin), 0);
  EXPECT_EQ(srv->Connections(), 2);
  for (int s = 0; s < 4; ++s) EXPECT_NE(ui().Nid[s].Caption(), "") << s;
  const Logged away = TakeLog();  // the client's turns time out while it is away
  EXPECT_EQ(away.logins, 1);
  EXPECT_EQ(away.drops, 0);

  const int ended = srv->game().HandsEnded();
  ASSERT_TRUE(RunUntil([&] { return client.cards.custom[0].sum == cards::kHandSize; }, 30000))
      << "no deal after the login";
  ASSERT_TRUE(PlayedUntil(ended + 1, 1)) << "no hand played after the login";
  for (const std::string& f : TakeLog().faults) ADD_FAILURE() << f;
  EXPECT_EQ(shell.ends, 0);
}

}  // namespace
}  // namespace session_test
