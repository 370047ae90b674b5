#pragma once
// The whole client at the test server's table in automatic play, over real sockets, for the
// links lost and the logins taken again: where the hand stands on the server, and what the
// client shows of it.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/flow/client_e2e_fixture.h"
#include "tools/server/rules.h"

namespace session_test {

class ReconnectEndToEnd : public GameEndToEnd {
 protected:
  explicit ReconnectEndToEnd(const char* hallName) : GameEndToEnd(hallName) {}

  // Logged in, seated, and a hand in play with a bot to move.
  void SeatedInAHand() {
    ASSERT_TRUE(StartServerAndHall("login accept\nseat\nauto\n"));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntil([&] { return client.hand.InGame && BotsTurn(); }, 120000))
        << srv->Failure();
  }
  bool BotsTurn() {
    const server::Game& g = srv->game();
    return g.phase() == server::Game::Phase::kPlaying && g.Turn() >= 0 &&
           g.Turn() != g.ClientIndex();
  }
  // The client shows each other seat holding what the server's game says it holds: no record
  // of the hand was lost or taken twice.
  void CountsAsTheServer() {
    for (int s = 1; s < 4; ++s) {
      const int seat = server::SeatIndex(client.cards.custom[s].seat);
      ASSERT_GE(seat, 0) << s;
      EXPECT_EQ(static_cast<size_t>(client.cards.custom[s].sum),
                srv->game().hands()[static_cast<size_t>(seat)].size())
          << "seat " << s;
    }
  }
  // Until the server has ended `hands` hands and the client has shown as many results since its
  // login; false after 25 minutes of play.
  bool PlayedUntil(int serverHands, int clientHands) {
    return RunUntil(
        [&] {
          return srv->game().HandsEnded() >= serverHands && client.hand.handNo >= clientHands;
        },
        1500000);
  }
  // The server's log lines, each drop and login it answered counted aside; the rest (a refused
  // record, a time-out) are the client's faults.
  struct Logged {
    int drops = 0;
    std::vector<int> reloginsResent;  // each relogin: the records sent again after its answer
    int logins = 0;
    std::vector<std::string> faults;
  };
  Logged TakeLog() {
    Logged out;
    for (const std::string& line : srv->TakeLog()) {
      int resent = 0;
      if (line == "dropped the client's link") {
        ++out.drops;
      } else if (std::sscanf(line.c_str(), "relogin accepted, %d records sent again", &resent) ==
                 1) {
        out.reloginsResent.push_back(resent);
      } else if (line == "login accepted, seated again") {
        ++out.logins;
      } else {
        out.faults.push_back(line);
      }
    }
    return out;
  }
};

}  // namespace session_test
