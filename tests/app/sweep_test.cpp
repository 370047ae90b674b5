// Records of random bytes through the whole client on fakes. Each batch starts from a seated
// client, and a client that has ended is rebuilt. Nothing may crash, touch memory out of bounds
// (the sanitizer run) or hang, and the only endings are the records' own: a refused login or
// relogin, a leave naming the own account.
// The first sweep hands a few hundred records of every command straight to the dispatcher. A
// batch stops after a few endings: a refusal reads nothing but its result byte, so the rest
// would only repeat it, each time at the price of a new client.
// The second feeds sequences of records through the receive ring and the main loop's tick, in
// several states of the table, so that the hold of a player-left record, what passes it and
// the order of the tick's steps are swept too; the session tag must follow the records'
// arrival and never step back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "tests/app/client_fixture.h"

namespace app::testing {
namespace {

constexpr int kRecordsPerCommand = 300;
constexpr int kEndingsPerCommand = 3;

// Whether the record that ended the client is one that ends it by design.
bool EndsByDesign(const session::Record& r, const std::string& ownAccount) {
  switch (r[session::kCmdOffset]) {
    case session::kCmdLogin:
    case session::kCmdReloginResult:
      return r[15] != 1;
    case session::kCmdPlayerLeft: {
      const auto left = dispatch::ReadPlayerLeft(r);
      return left && !left->name.empty() && left->name == ownAccount;
    }
    default:
      return false;
  }
}

class Sweep {
 public:
  explicit Sweep(std::string folder) : folder_(std::move(folder)) {}

  // A seated client: the one there, seated again, or a fresh one once it has ended.
  ClientOnFakes& Seated() {
    if (!f_ || f_->Ended()) {
      f_.reset();
      f_ = std::make_unique<ClientOnFakes>(folder_);
      EXPECT_TRUE(f_->SitDown(kPluginLine));
      ++builds;
      return *f_;
    }
    f_->Dispatch(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
    for (int i = 0; i < 4; ++i) f_->Dispatch(Player(kSeats[i], kNames[i], kAccounts[i]));
    return *f_;
  }

  int builds = 0;

 private:
  std::string folder_;
  std::unique_ptr<ClientOnFakes> f_;
};

TEST(RandomRecords, EveryCommandThroughTheWholeClient) {
  std::mt19937 rng(20261214);
  std::uniform_int_distribution<int> byte(0, 255);
  Sweep sweep(TestDataFolder());
  int endings = 0;
  for (int cmd = 0; cmd <= 255; ++cmd) {
    SCOPED_TRACE(cmd);
    ClientOnFakes* f = &sweep.Seated();
    int ended = 0;
    for (int k = 0; k < kRecordsPerCommand && ended < kEndingsPerCommand; ++k) {
      // The plug-in inactive, stopped, and active without and with chests.
      f->client.economy.PropState = static_cast<int16_t>(k % 4 - 1);
      session::Record r;
      for (uint8_t& b : r) b = static_cast<uint8_t>(byte(rng));
      r[session::kCmdOffset] = static_cast<uint8_t>(cmd);
      // Now and then a name the other seats know, once the own, so that the name matches run.
      if (k % 16 == 0) {
        const int seat = k == 160 ? 0 : 1 + k / 16 % 3;
        const std::string& name = f->client.cards.custom[seat].name;
        std::copy(name.begin(), name.end(), r.begin() + 16);
        r[16 + name.size()] = 0;
      }
      const std::string own = f->client.cards.custom[0].name;
      f->Dispatch(r);
      if (f->Ended()) {
        ++ended;
        ++endings;
        EXPECT_TRUE(EndsByDesign(r, own)) << "record " << k;
        f = &sweep.Seated();
      }
    }
    f->clock.Advance(200);  // a few ticks of the main loop and the timers on what was left
  }
  RecordProperty("endings", endings);
  RecordProperty("builds", sweep.builds);
}

// A state of the table, reached through the ring on a client that is logged in and seated.
struct Setting {
  const char* name;
  int16_t PropState;
  std::function<void(ClientOnFakes&)> reach;
};

constexpr std::string_view kHand =
    "Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd Qd";

void Deal(ClientOnFakes& f, uint32_t ms) {
  f.client.hand.handDealt = false;  // a hand the sequence before left open takes no new deal
  f.socket.Deliver(DealRecordOf(kHand, 2, kOwnSeat));
  f.clock.Advance(ms);
}

const Setting kSettings[] = {
    {"before login", 0, nullptr},
    {"seated", 0, [](ClientOnFakes&) {}},
    {"mid-deal", 0, [](ClientOnFakes& f) { Deal(f, 400); }},
    {"mid-hand", 0, [](ClientOnFakes& f) { Deal(f, 3000); }},
    {"during tribute", 0,
     [](ClientOnFakes& f) {
       Deal(f, 3000);
       f.socket.Deliver(Tagged(hand::WriteTributePhase({hand::kTributeKindPay, kOwnSeat})));
       f.clock.Advance(200);
     }},
    {"plug-in active", 2, [](ClientOnFakes&) {}},
    {"a player-left record held behind a result", 0,
     [](ClientOnFakes& f) {
       Deal(f, 3000);
       f.socket.Deliver(ResultsOf(300)[0]);
       f.socket.Deliver(Left("bot1"));
       f.clock.Advance(300);
       if (f.client.session.LoggedIn) {
         EXPECT_TRUE(f.client.session.HoldLeaveMsg && !f.client.session.leaveHold.kept.empty());
       }
     }},
};

constexpr int kSequencesPerSetting = 6;
constexpr int kRecordsPerSequence = 40;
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
  RingSweep(std::string folder, uint32_t seed) : folder_(std::move(folder)), rng_(seed) {}

  // One sequence in a setting: the client reaches it, then the records arrive in bursts while
  // the main loop runs.
  void Run(const Setting& s) {
    ClientOnFakes& f = Reach(s);
    f.client.economy.PropState = s.PropState;
    uint16_t tag = kFirstTag;
    uint16_t last = TagValue(f.client.dispatch.SessionTag);
    for (int k = 0; k < kRecordsPerSequence;) {
      for (int burst = Pick(4); burst > 0 && k < kRecordsPerSequence; --burst, ++k)
        f.socket.Deliver(Random(f, tag++));
      for (int steps = 1 + Pick(4); steps > 0; --steps) {
        f.clock.Advance(50);
        if (f.Ended()) return Ended(f);
        const uint16_t now = TagValue(f.client.dispatch.SessionTag);
        EXPECT_GE(now, last) << "the session tag stepped back";
        last = std::max(last, now);
      }
    }
    f.clock.Advance(1000);  // what is left in the ring, and the timers
    if (f.Ended()) Ended(f);
  }

  int builds = 0;
  int endings = 0;

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  bool Usable() const {
    return f_ && !f_->Ended() && f_->client.session.LoggedIn &&
           f_->client.session.TimerBong.Enabled() &&
           f_->socket.State() == platform::Socket::kConnected;
  }

  ClientOnFakes& Fresh() {
    f_.reset();
    f_ = std::make_unique<ClientOnFakes>(folder_);
    ++builds;
    return *f_;
  }

  ClientOnFakes& Reach(const Setting& s) {
    if (!s.reach) {  // the login sent, no answer yet
      ClientOnFakes& f = Fresh();
      EXPECT_TRUE(f.Start(kPluginLine));
      f.clock.Advance(300);
      return f;
    }
    if (Usable()) {
      ClientOnFakes& f = *f_;
      f.client.economy.PropState = 0;
      f.socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
      for (int i = 0; i < 4; ++i) f.socket.Deliver(Player(kSeats[i], kNames[i], kAccounts[i]));
      f.clock.Advance(600);
      s.reach(f);
      // What the last sequence left running may have taken the client off the table since.
      if (Usable()) return f;
    }
    ClientOnFakes& f = Fresh();
    EXPECT_TRUE(f.SitDown(kPluginLine));
    s.reach(f);
    return f;
  }

  session::Record Random(const ClientOnFakes& f, uint16_t tag) {
    session::Record r;
    for (uint8_t& b : r) b = static_cast<uint8_t>(Pick(256));
    r[session::kCmdOffset] =
        Pick(4) == 0 ? static_cast<uint8_t>(Pick(256)) : kBranches[Pick(std::size(kBranches))];
    if (Pick(2) == 0) r[6] = static_cast<uint8_t>(1 << Pick(4));  // a seat bit
    const uint8_t cmd = r[session::kCmdOffset];
    // Mostly accepted, so that the sequence goes on rather than a new client start.
    if ((cmd == session::kCmdLogin || cmd == session::kCmdReloginResult) && Pick(32) != 0)
      r[15] = 1;
    if (Pick(4) == 0) {  // a name another seat knows
      const std::string& name = f.client.cards.custom[1 + Pick(3)].name;
      std::copy(name.begin(), name.end(), r.begin() + 16);
      r[16 + name.size()] = 0;
    }
    r[session::kTagOffset] = static_cast<uint8_t>(tag >> 8);
    r[session::kTagOffset + 1] = static_cast<uint8_t>(tag);
    return r;
  }

  void Ended(ClientOnFakes& f) {
    ++endings;
    EXPECT_TRUE(EndsByDesign(f.client.session.message, f.client.cards.custom[0].name))
        << "command " << int{f.client.session.message[session::kCmdOffset]};
  }

  std::string folder_;
  std::mt19937 rng_;
  std::unique_ptr<ClientOnFakes> f_;
};

TEST(RandomRecords, SequencesThroughTheRingAndTheMainLoopInEachState) {
  RingSweep sweep(TestDataFolder(), 20261215);
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(s.name);
    for (int i = 0; i < kSequencesPerSetting; ++i) sweep.Run(s);
  }
  RecordProperty("endings", sweep.endings);
  RecordProperty("builds", sweep.builds);
}

}  // namespace
}  // namespace app::testing
