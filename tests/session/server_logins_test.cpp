// The test server in automatic play takes every login and relogin, as a real server would, and
// drops the client's link now and then when asked to.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "dispatch/records.h"
#include "session/records.h"
#include "tests/session/server_fixture.h"
#include "tools/server/rules.h"

namespace session::testing {
namespace {

constexpr const char* kAutoPlay = "login accept turn=15\nseat\nauto\n";
constexpr uint8_t kSeat = 1;  // the client's seat bit, the server's default

class ServerLogins : public ServerTest {
 protected:
  // Logged in and seated; the records that came with it kept.
  void LogIn() {
    Start(kAutoPlay);
    Send(*BuildLoginMsg("abc", "key"));
    Take(Read(5));
  }
  void Take(const std::vector<Record>& records) {
    got.insert(got.end(), records.begin(), records.end());
  }
  // The clock runs in 100 ms steps until done holds, what arrives kept; false after maxMs.
  bool RunUntil(const std::function<bool()>& done, uint32_t maxMs) {
    for (uint32_t t = 0; !done(); t += 100) {
      if (t >= maxMs) return false;
      Run(100);
      if (client->state() == QAbstractSocket::ConnectedState) Take(ReadArrived());
    }
    return true;
  }
  bool BotsTurn() {
    const server::Game& g = srv->game();
    return g.phase() == server::Game::Phase::kPlaying && g.Turn() >= 0 &&
           g.Turn() != g.ClientIndex();
  }
  bool ClientsTurn() {
    const server::Game& g = srv->game();
    return g.phase() == server::Game::Phase::kPlaying && g.Turn() == g.ClientIndex();
  }
  // The link lost on the client's side, and a new one that sends this login or relogin.
  void Reconnect(const Record& login) {
    client->abort();
    Connect();
    Send(login);
  }
  static Record Relogin() {
    Record r = *BuildLoginMsg("abc", "key");
    MakeReloginMsg(r, {0x5A, 0xA5}, 1);
    return r;
  }
  // Every play the client was told of, once: by the plays relayed, each seat holds what the
  // server's game says it holds.
  void PlaysAddUp() {
    std::array<size_t, 4> played{};
    for (const Record& r : got) {
      if (r[kCmdOffset] != hand::kCmdPlayed) continue;
      const int seat = server::SeatIndex(r[6] & 0x0F);
      if (seat >= 0) played[static_cast<size_t>(seat)] += r[17];
    }
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(cards::kHandSize - played[static_cast<size_t>(seat)],
                srv->game().hands()[static_cast<size_t>(seat)].size())
          << "seat " << seat;
    }
  }
  const Record* LastOf(uint8_t cmd) const {
    auto it = std::find_if(got.rbegin(), got.rend(),
                           [cmd](const Record& r) { return r[kCmdOffset] == cmd; });
    return it == got.rend() ? nullptr : &*it;
  }
  // The client's move in the turn the last play record opened: a pass, or on a free lead its
  // first card that is not wild.
  Record OwnMove() const {
    const std::optional<hand::PlayedRecord> turn = hand::ReadPlayed(*LastOf(hand::kCmdPlayed));
    hand::PlayRecord move = hand::PassRecord(kSeat);
    if (turn->playStatus == hand::kStatusTrickOver) {
      const server::Game& g = srv->game();
      for (cards::CardCode c : g.hands()[static_cast<size_t>(g.ClientIndex())]) {
        if (cards::IsWild(c, g.Level())) continue;
        move = hand::PlayOf(kSeat, cards::kSingle, &c, 1, nullptr, g.Level());
        break;
      }
    }
    move.optcheck = turn->optcheck;
    return hand::WritePlayRecord(move);
  }
  std::vector<std::string> Log() { return srv->TakeLog(); }

  std::vector<Record> got;  // every record the client received, on every connection
};

// Lost while the bots play on, which they do while the new connection's relogin is on its way:
// the relogin's answer comes first, then every record the game wrote meanwhile, in order, up to
// the one that opens the client's turn; the client plays it.
TEST_F(ServerLogins, AReloginGetsWhatTheClientMissedThenPlaysItsTurn) {
  LogIn();
  ASSERT_TRUE(RunUntil([&] { return BotsTurn(); }, 30000));
  client->abort();
  Run(1000);
  const size_t before = got.size();
  Connect();
  ASSERT_TRUE(RunUntil([&] { return ClientsTurn(); }, 30000));
  Send(Relogin());
  Run(100);  // the game writes nothing more while the client's turn is open
  Take(ReadArrived());
  ASSERT_GT(got.size(), before + 1);
  EXPECT_EQ(got[before][kCmdOffset], kCmdReloginResult);
  EXPECT_EQ(got[before][15], 1);
  for (size_t k = before + 1; k < got.size(); ++k) EXPECT_NE(got[k][kCmdOffset], kCmdReloginResult);
  const std::optional<hand::PlayedRecord> turn = hand::ReadPlayed(got.back());
  ASSERT_TRUE(turn);
  EXPECT_EQ(turn->playNextSeat, kSeat);
  EXPECT_EQ(turn->optcheck, srv->game().ClientOptcheck());
  PlaysAddUp();
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "relogin accepted, " + std::to_string(got.size() - before - 1) +
                        " records sent again");

  Send(OwnMove());
  ASSERT_TRUE(RunUntil([&] { return !ClientsTurn(); }, 1000));
  Take(ReadArrived());
  EXPECT_EQ(hand::ReadPlayed(*LastOf(hand::kCmdPlayed))->seatBit, kSeat);
  EXPECT_TRUE(Log().empty()) << "the move was refused";
}

// Lost in its own turn, whose record it had: the relogin's answer alone, and the turn is still
// played with its check byte.
TEST_F(ServerLogins, AReloginInAnOpenTurnTheClientHadSendsNothingAgain) {
  LogIn();
  ASSERT_TRUE(RunUntil([&] { return ClientsTurn(); }, 60000));
  Run(100);
  Take(ReadArrived());
  const size_t before = got.size();
  Reconnect(Relogin());
  Run(100);
  Take(ReadArrived());
  ASSERT_EQ(got.size(), before + 1);
  EXPECT_EQ(got.back()[kCmdOffset], kCmdReloginResult);
  EXPECT_EQ(Log(), std::vector<std::string>{"relogin accepted, 0 records sent again"});
  Send(OwnMove());
  ASSERT_TRUE(RunUntil([&] { return !ClientsTurn(); }, 1000));
  EXPECT_TRUE(Log().empty()) << "the move was refused";
  PlaysAddUp();
}

// Left in the middle of a hand and back on the hall's word: a fresh login is answered and seated
// as the first was, nothing of the hand it left follows, and the next hand is dealt.
TEST_F(ServerLogins, AFreshLoginSitsAtTheTableAndTheNextHandIsDealt) {
  LogIn();
  ASSERT_TRUE(RunUntil([&] { return BotsTurn(); }, 30000));
  Record leave = Cmd(kCmdReadyOrLeave);
  leave[6] = kSeat;
  Send(leave);
  Run(3000);  // the bots play on without the client
  const size_t before = got.size();
  Reconnect(*BuildLoginMsg("abc", "key"));
  Run(100);
  Take(ReadArrived());
  ASSERT_EQ(got.size(), before + 5);
  const std::optional<dispatch::LoginReply> reply = dispatch::ReadLoginReply(got[before]);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->result, 1);
  EXPECT_EQ(reply->turnSeconds, 15);
  for (size_t k = 1; k <= 4; ++k) EXPECT_EQ(got[before + k][kCmdOffset], kCmdPlayerInfo) << k;
  EXPECT_EQ(dispatch::ReadPlayerInfo(got[before + 1])->detail.uid, "abc");

  ASSERT_TRUE(RunUntil([&] { return got.size() > before + 5; }, 2000));
  const std::optional<hand::DealRecord> deal = hand::ReadDeal(got[before + 5]);
  ASSERT_TRUE(deal) << "command " << int(got[before + 5][kCmdOffset]) << " before the deal";
  EXPECT_EQ(deal->GameSerial, 2);
  EXPECT_EQ(srv->game().HandsEnded(), 0);
  EXPECT_EQ(Log(), std::vector<std::string>{"login accepted, seated again"});
}

// With drops asked for, each accepted login's or relogin's link is dropped between half and one
// and a half times the interval after its answer, at moments the seed repeats; only automatic
// play drops.
TEST_F(ServerLogins, TheDropFlagDropsEachLinkAtSeededMoments) {
  constexpr uint32_t kEvery = 10000;
  auto drops = [&](const char* script, uint32_t seed) {
    std::vector<uint32_t> after;  // ms from each answer to its drop
    Start(script);
    srv->seed = seed;
    srv->dropEveryMs = kEvery;
    Send(*BuildLoginMsg("abc", "key"));
    Read(5);
    for (int link = 0; link < 2; ++link) {
      const uint32_t answered = clock.TickMs();
      if (!RunUntil([&] { return client->state() != QAbstractSocket::ConnectedState; }, 20000))
        break;
      after.push_back(clock.TickMs() - answered);
      Reconnect(Relogin());
      Read(1);
    }
    return after;
  };
  for (uint32_t seed : {1u, 7u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<uint32_t> first = drops(kAutoPlay, seed);
    ASSERT_EQ(first.size(), 2u);
    for (uint32_t ms : first) {
      EXPECT_GE(ms, kEvery / 2);
      EXPECT_LE(ms, kEvery * 3 / 2 + 100);
    }
    EXPECT_EQ(drops(kAutoPlay, seed), first);
  }
  EXPECT_TRUE(drops("login accept\nseat\n", 1).empty());
}

}  // namespace
}  // namespace session::testing
