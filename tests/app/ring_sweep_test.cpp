// Sequences of records of random bytes through the whole client's receive ring and main loop,
// on fakes, in several states of the table and during each kind of wait (the deal's card
// flights, the tribute's pause and slide, a bomb's pause, the own turn), so that the hold of a
// player-left record, what passes it and the order of the tick's steps are swept too. Nothing
// may crash, touch memory out of bounds (the sanitizer run) or hang; the only endings are the
// records' own (sweep_endings.h); the session tag must follow the records' arrival and never
// step back. After each sequence the client must live on: with nothing arriving every queue
// drains, and a hand against the test server's game is dealt, played and ended within a bound
// of fake time. Each sequence runs on a new client from a seed of its own; a failure names the
// seed and prints the sequence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>

#include "table/controls.h"
#include "tests/app/game_table.h"
#include "tests/app/sweep_endings.h"
#include "tests/dispatch/seated_client.h"
#include "tests/support/clock_driver.h"

namespace app::testing {
namespace {

// A state of the table, reached through the ring on a client that is logged in and seated, and
// the wait in which the random records arrive: the wait a start record begins (the deal's card
// flights, the tribute's pause and slide, a bomb's pause, the own turn), or the state itself.
struct Setting {
  const char* name;
  int16_t PropState;
  std::function<void(GameTable&)> reach;         // null: a client that has sent its login
  std::function<session::Record()> start;        // null: no wait, the state itself
  std::function<bool(const GameTable&)> inWait;  // checked at every pump and step
};

constexpr std::string_view kHand =
    "Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd Qd";

session::Record OwnDeal() { return DealRecordOf(kHand, 2, kOwnSeat); }

// The own deal, its animation over.
void Dealt(GameTable& t) {
  t.socket.Deliver(OwnDeal());
  t.clock.Advance(3000);
}

// Inside the branch of the record being dispatched, in one of its waits.
bool InBranchOf(const GameTable& t, uint8_t cmd) {
  return !t.client.session.TimerBong.Enabled() &&
         t.client.session.message[session::kCmdOffset] == cmd;
}

const Setting kSettings[] = {
    {"before login", 0, nullptr, nullptr, nullptr},
    {"between hands", 0, [](GameTable&) {}, nullptr, nullptr},
    {"the deal's card flights", 0, [](GameTable&) {}, OwnDeal,
     [](const GameTable& t) {
       const hand::State& h = t.client.hand;
       return h.moveCardUp || h.moveCardDown || h.moveCardLeft || h.moveCardRight;
     }},
    {"the tribute's pause and slide", 0,
     [](GameTable& t) {
       Dealt(t);
       t.socket.Deliver(Tagged(hand::WriteTributePhase({hand::kTributeKindPay, kOwnSeat})));
       t.clock.Advance(300);
     },
     [] { return dispatch_test::Shown(8, 9, 8, 1, 8, kOwnSeat); },
     [](const GameTable& t) { return InBranchOf(t, session::kCmdTribute); }},
    {"a bomb's pause", 0,
     [](GameTable& t) {
       Dealt(t);
       t.socket.Deliver(dispatch_test::PlayedOf(8, 8, hand::kStatusTrickOver, 0));
       t.clock.Advance(300);
     },
     [] { return dispatch_test::PlayedOf(8, 1, 0, 0, "9c 9d 9h 9s", cards::kBomb4); },
     [](const GameTable& t) { return InBranchOf(t, hand::kCmdPlayed); }},
    {"the own turn", 0, Dealt,
     [] { return dispatch_test::PlayedOf(kOwnSeat, kOwnSeat, hand::kStatusTrickOver, 0x21); },
     [](const GameTable& t) { return t.client.hand.ownTurn; }},
    {"between hands, the plug-in active", 2, [](GameTable&) {}, nullptr, nullptr},
    {"a player-left record held behind a result", 0,
     [](GameTable& t) {
       Dealt(t);
       t.socket.Deliver(ResultsOf(300)[0]);
       t.socket.Deliver(Left("bot1"));
       t.clock.Advance(300);
       EXPECT_TRUE(t.client.session.HoldLeaveMsg && !t.client.session.leaveHold.kept.empty());
     },
     nullptr, nullptr},
};

constexpr int kSequencesPerSetting = 6;
constexpr uint32_t kFirstSeed = 20261215;
// Records that arrive during the wait, and after it while the main loop runs.
constexpr int kRecordsInWait = 50;
constexpr int kRecordsAfter = 100;
constexpr uint32_t kWaitWindowMs = 4000;
// After the sequence, with nothing arriving, every queue must drain within longer than a kept
// record may wait; then a hand, from its deal to its result, must be over within this much fake
// time.
constexpr uint32_t kQuietMs = session::kLeaveHoldLimitMs + 5000;
constexpr uint32_t kHandLimitMs = 600000;
// The records of a sequence carry tags from here on, one more each; the states are reached with
// a lower one.
constexpr uint16_t kFirstTag = 0x6000;
// The commands with a branch of their own make most of a sequence; the result and the leave
// twice as often. The forced exit is left to the other sweep: it stops the loop.
constexpr uint8_t kBranches[] = {1,  2,  3,  6,  8,  9,  9,  13, 16, 18, 19, 20, 21,
                                 21, 23, 29, 44, 45, 46, 47, 75, 81, 88, 88, 93};

uint16_t TagValue(session::SessionTagBytes tag) {
  return static_cast<uint16_t>(tag[0] << 8 | tag[1]);
}

class RingSweep {
 public:
  // One sequence in a setting: the client reaches it, the records arrive during its wait and
  // then in bursts while the main loop runs; then the liveness check.
  void Run(const Setting& s, uint32_t seed) {
    rng_.seed(seed);
    seed_ = seed;
    sequence_.clear();
    const bool failedBefore = ::testing::Test::HasFailure();
    GameTable& t = Reach(s);
    t.client.economy.PropState = s.PropState;
    tag_ = kFirstTag;
    last_ = TagValue(t.client.dispatch.SessionTag);
    if (Wait(t, s) && Tail(t)) Liveness(t);
    if (!failedBefore && ::testing::Test::HasFailure()) PrintSequence(s);
  }

  int endings = 0;
  int leftTable = 0;  // sequences that took the client off the table by design
  int seatless = 0;   // sequences that taught the client an own seat bit that is no seat
  int hands = 0;      // liveness hands played
  std::map<std::string, int> inWait;  // records that arrived in each setting's wait

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string Where() const {
    return "seed " + std::to_string(seed_) + ", after record " + std::to_string(sequence_.size()) +
           " of the sequence";
  }

  bool Usable() const {
    return t_ && !t_->Ended() && t_->client.session.LoggedIn &&
           t_->client.session.TimerBong.Enabled() &&
           t_->socket.State() == platform::Socket::kConnected;
  }

  // Each sequence on a new client in an empty folder, so that its seed alone repeats it.
  GameTable& Reach(const Setting& s) {
    t_.reset();
    t_ = std::make_unique<GameTable>(TestDataFolder());
    GameTable& t = *t_;
    t.onPump = [this] { OnPump(); };
    t.plugin.scoreReady = 1;  // the plug-in's round ends, as the real one's does
    if (!s.reach) {           // the login sent, no answer yet
      EXPECT_TRUE(t.Start(kPluginLine));
      t.clock.Advance(300);
      return t;
    }
    EXPECT_TRUE(t.SitDown(kPluginLine));
    s.reach(t);
    return t;
  }

  session::Record Random() {
    const GameTable& t = *t_;
    session::Record r;
    for (uint8_t& b : r) b = static_cast<uint8_t>(Pick(256));
    do {
      r[session::kCmdOffset] =
          Pick(4) == 0 ? static_cast<uint8_t>(Pick(256)) : kBranches[Pick(std::size(kBranches))];
    } while (r[session::kCmdOffset] == dispatch::kCmdKick);
    if (Pick(2) == 0) r[6] = static_cast<uint8_t>(1 << Pick(4));  // a seat bit
    const uint8_t cmd = r[session::kCmdOffset];
    // Mostly accepted, so that the sequence goes on rather than a new client start.
    if ((cmd == session::kCmdLogin || cmd == session::kCmdReloginResult) && Pick(32) != 0)
      r[15] = 1;
    // Seldom the own seat out of coins, which takes the client off the table.
    if (cmd == dispatch::kCmdSeatState && Pick(32) != 0) r[6] &= ~kOwnSeat;
    if (Pick(4) == 0) {  // a name another seat knows
      const std::string& name = t.client.cards.custom[1 + Pick(3)].name;
      std::copy(name.begin(), name.end(), r.begin() + 16);
      r[16 + name.size()] = 0;
    }
    r[session::kTagOffset] = static_cast<uint8_t>(tag_ >> 8);
    r[session::kTagOffset + 1] = static_cast<uint8_t>(tag_);
    ++tag_;
    return r;
  }

  void Deliver(int n, bool duringWait) {
    for (int i = 0; i < n; ++i) {
      const session::Record r = Random();
      sequence_.push_back({r, duringWait});
      t_->socket.Deliver(r);
    }
  }

  // Now and then a burst while the wait lasts.
  void InjectInWait() {
    if (!waiting_ || budget_ <= 0 || t_->Ended() || !setting_->inWait(*t_) || Pick(3) != 0) return;
    const int n = std::min(budget_, 1 + Pick(4));
    budget_ -= n;
    inWait[setting_->name] += n;
    Deliver(n, true);
  }
  void OnPump() {
    if (waiting_) InjectInWait();
  }

  // One step of the main loop; false once the client has ended.
  bool Step(GameTable& t) {
    t.clock.Advance(50);
    if (t.Ended()) {
      Ended(t);
      return false;
    }
    SCOPED_TRACE(Where());
    const uint16_t now = TagValue(t.client.dispatch.SessionTag);
    EXPECT_GE(now, last_) << "the session tag stepped back";
    last_ = std::max(last_, now);
    return true;
  }

  bool Wait(GameTable& t, const Setting& s) {
    setting_ = &s;
    if (!s.start) {
      setting_ = nullptr;
      return true;
    }
    t.socket.Deliver(s.start());
    waiting_ = true;
    budget_ = kRecordsInWait;
    bool alive = true;
    for (uint32_t ms = 0; ms < kWaitWindowMs && alive; ms += 50) {
      InjectInWait();
      alive = Step(t);
    }
    waiting_ = false;
    setting_ = nullptr;
    return alive;
  }

  bool Tail(GameTable& t) {
    for (int k = 0; k < kRecordsAfter;) {
      const int burst = std::min(Pick(4), kRecordsAfter - k);
      Deliver(burst, false);
      k += burst;
      for (int steps = 1 + Pick(4); steps > 0; --steps) {
        if (!Step(t)) return false;
      }
    }
    return true;
  }

  // With nothing arriving every queue drains. Then a hand as the server runs it: the
  // seats and the result of the hand the sequence left open, then the game's deal, plays and
  // results; the client's turns play themselves.
  void Liveness(GameTable& t) {
    SCOPED_TRACE(Where() + ", liveness");
    const session::State& st = t.client.session;
    const bool drained = RunClockUntil(
        t.clock,
        [&] {
          return t.Ended() || (st.RecvRing.Waiting() == 0 && st.leaveHold.kept.empty() &&
                               st.SendRing.Waiting() == 0);
        },
        kQuietMs,
        [&] {
          t.clock.Advance(50);
          return true;
        });
    if (t.Ended()) return Ended(t);
    if (!Usable()) {
      ++leftTable;
      return;
    }
    EXPECT_TRUE(drained) << "queues still hold records after " << kQuietMs / 1000
                         << " s with nothing arriving: the receive ring "
                         << st.RecvRing.Waiting() / session::kRecordSize << ", kept "
                         << st.leaveHold.kept.size() << ", the send ring "
                         << st.SendRing.Waiting() / session::kRecordSize;
    t.Sent();

    // The seats as the server describes them. The own seat is the one the client learnt from
    // the first player information: a record of the sequence may have taught it another.
    const uint8_t own =
        t.client.cards.custom[0].seat == 0 ? kOwnSeat : t.client.cards.custom[0].seat;
    if (own != 1 && own != 2 && own != 4 && own != 8) {
      ++seatless;  // no seat to deal to
      return;
    }
    for (int bit = 1, bot = 1; bit <= 8; bit <<= 1) {
      const int i = bit == own ? 0 : bot++;
      t.socket.Deliver(Player(static_cast<uint8_t>(bit), kNames[i], kAccounts[i]));
    }
    t.clock.Advance(500);
    // The result of the hand the sequence left open, one seat at a time until the client has
    // shown one and gathers none: result records of the sequence may have been gathered.
    t.client.economy.PropState = 0;
    const int open = t.client.hand.handNo;
    const auto results = ResultsOf(300);
    for (size_t k = 0; k < 8 && (t.client.hand.handNo == open || t.client.hand.Num_4 != 0); ++k) {
      t.socket.Deliver(results[k % 4]);
      t.clock.Advance(200);
    }
    EXPECT_GT(t.client.hand.handNo, open) << "the result of the hand left open was not shown";
    const int before = t.client.hand.handNo;
    server::Game& game = t.NewGame(seed_, own);
    game.botDelayMs = 200;
    game.clientTimeoutMs = 5000;
    table::Writable(*t.client.mainForm).autoTurn = true;
    const uint32_t started = t.clock.TickMs();
    bool over = false;
    while (!over && t.clock.TickMs() - started <= kHandLimitMs && !t.Ended()) {
      t.clock.Advance(50);
      t.Exchange();
      over = game.HandsEnded() >= 1 && t.client.hand.handNo > before && st.RecvRing.Waiting() == 0;
    }
    EXPECT_TRUE(over) << "no hand dealt, played and ended within " << kHandLimitMs / 1000
                      << " s of fake time; the game ended " << game.HandsEnded();
    if (!t.faults.empty()) {
      ADD_FAILURE() << t.faults.size() << " faults the game logged, the first: " << t.faults[0];
    }
    t.faults.clear();
    t.game.reset();
    table::Writable(*t.client.mainForm).autoTurn = false;
    t.Sent();
    t.plugin.calls.clear();
    ++hands;
    if (t.Ended()) Ended(t);
  }

  void Ended(GameTable& t) {
    ++endings;
    SCOPED_TRACE(Where());
    EXPECT_TRUE(EndsByDesign(t.client.session.message, t.client.cards.custom[0].name))
        << "command " << int{t.client.session.message[session::kCmdOffset]};
  }

  void PrintSequence(const Setting& s) const {
    std::cout << "sequence of seed " << seed_ << " in \"" << s.name << "\" (command, byte 6, "
              << "byte 15; * arrived during the wait):\n";
    for (size_t k = 0; k < sequence_.size(); ++k) {
      const session::Record& r = sequence_[k].record;
      std::cout << "  " << k << ": " << int{r[session::kCmdOffset]} << " " << int{r[6]} << " "
                << int{r[15]} << (sequence_[k].duringWait ? " *" : "") << "\n";
    }
  }

  struct Arrived {
    session::Record record;
    bool duringWait;
  };

  std::mt19937 rng_;
  uint32_t seed_ = 0;
  std::vector<Arrived> sequence_;
  std::unique_ptr<GameTable> t_;
  const Setting* setting_ = nullptr;
  bool waiting_ = false;
  int budget_ = 0;
  uint16_t tag_ = kFirstTag;
  uint16_t last_ = 0;
};

// LUODUI_SWEEP_SEED=n runs only the sequence of that seed.
TEST(RandomRecords, SequencesThroughTheRingArriveInEachWaitAndTheClientLivesOn) {
  const char* only = std::getenv("LUODUI_SWEEP_SEED");
  RingSweep sweep;
  uint32_t seed = kFirstSeed;
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(s.name);
    for (int i = 0; i < kSequencesPerSetting; ++i, ++seed) {
      if (!only || std::to_string(seed) == only) sweep.Run(s, seed);
    }
    if (s.start && !only) {
      EXPECT_GE(sweep.inWait[s.name], kSequencesPerSetting) << "the wait was not reached";
    }
  }
  RecordProperty("endings", sweep.endings);
  RecordProperty("left_table", sweep.leftTable);
  RecordProperty("seatless", sweep.seatless);
  RecordProperty("hands", sweep.hands);
  int inWait = 0;
  for (const auto& [name, n] : sweep.inWait) inWait += n;
  RecordProperty("in_wait", inWait);
}

}  // namespace
}  // namespace app::testing
