// The hand's interruptions on the whole client, as a table of (moment, input) cases: each on a
// fresh client at a tournament table against the test server's game (fixed seed and deal), driven
// to the moment, given the input, then held to the same checks (TableRun::CheckTable) and to a
// whole next hand (TableRun::Liveness). A case that makes no sense (the server's move for the
// player where it waits for none) is left out by the moment's traits. A failing case names each
// broken check; the run ends with a summary of them per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cards/notation.h"
#include "session/transport.h"
#include "table/controls.h"
#include "tests/app/table_run.h"

namespace app::testing {
namespace {

// What a moment offers an input.
enum Trait : unsigned {
  kServerHand = 1,   // the server's hand is on: it can still end early
  kServerWaits = 2,  // the server waits for the player's move: its own clock can run out first
  // The server has heard every move the client has made: none is on its way (a press queued,
  // the automatic pass waiting its second), which a move of the server's would leave stale.
  kServerHeard = 4,
};

struct Moment {
  const char* id;
  const char* name;
  TableDeal deal;
  unsigned traits;
  std::function<bool(const TableRun&)> at;  // the moment holds (looked at each step and pump)
  uint32_t afterMs;                         // the input comes once it has held this long
  std::function<bool(TableRun&)> drive{};   // each step until it is done: what leads there
  std::function<void(TableRun&)> lead{};    // just before the input
  bool playerActs = false;                  // the player takes the own turns on the way
  uint32_t reachMs = 180000;
};

struct Input {
  const char* id;
  const char* name;
  unsigned needs;  // the traits a moment must have
  std::function<void(TableRun&)> apply;
  std::function<bool(const TableRun&)> settled{};  // what the input waits for; none: nothing
  std::function<void(TableRun&)> then{};           // once settled
  uint32_t settleMs = 30000;
  uint32_t stepMs = 10;
  // The server moves for the player: a move of the client's already on its way, which the
  // client cannot know to be stale, reaches it out of turn and is refused, once.
  bool serverMoves = false;
};

// ---- The deals

// Hearts and spades from 3 up, one big joker, no card of level 2: no wild card, nothing to
// resist with.
constexpr const char* kHand =
    "BJ Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd";
constexpr const char* kBothBigJokers =
    "BJ BJ Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad";
constexpr const char* kFourJokers =
    "SJ SJ BJ BJ Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s";
// Three bombs of eight, a pair and a king: the server plays all but the pair for the player.
constexpr const char* kBombs =
    "3c 3c 3d 3d 3h 3h 3s 3s 4c 4c 4d 4d 4h 4h 4s 4s 5c 5c 5d 5d 5h 5h 5s 5s 9c 9d Kc";

// Seat bits in finishing order; the own seat is 4, its partner 1.
constexpr std::array<uint8_t, 4> kOwnLast = {2, 1, 8, 4};   // the player pays alone
constexpr std::array<uint8_t, 4> kOwnFirst = {4, 2, 1, 8};  // seat 8 pays, the player returns

const TableDeal kPlain{kHand, std::nullopt, false};
const TableDeal kOwnLead{kHand, std::nullopt, true};

// ---- What leads to a moment

const uint8_t kPrevSeat = 2;  // the seat bit that plays just before the own seat

bool OwnTurn(const TableRun& r) { return r.client.hand.ownTurn && r.client.hand.myTurn; }

const session::Record& Dispatched(const TableRun& r) { return r.client.session.message; }

// Inside the wait of the own play's record: its cards' slide, then whatever follows it.
bool InOwnPlay(const TableRun& r) {
  return r.InBranchOf(hand::kCmdPlayed) && Dispatched(r)[6] == kOwnSeat && Dispatched(r)[17] > 0;
}

// The player plays the raised cards: those of the own row that `pick` names.
void PlayCards(TableRun& r, const std::function<bool(cards::CardCode)>& pick) {
  const cards::SeatRecord& own = r.client.cards.custom[0];
  for (int k = 0; k < own.sum; ++k) {
    if (pick(own.cards[k].Value)) r.RaiseOwnCard(k);
  }
  r.Click(table::Ui(*r.client.mainForm).Operation[0]);
}

// A press in the own turn: the lowest card on a lead, else the pass.
void Press(TableRun& r) {
  const cards::SeatRecord& own = r.client.cards.custom[0];
  if (r.client.hand.lastPlayType != 0) {
    r.Click(table::Ui(*r.client.mainForm).Operation[2]);
    return;
  }
  const cards::CardCode lowest = own.cards[own.sum - 1].Value;
  PlayCards(r, [&](cards::CardCode c) { return c == lowest; });
}

bool IsJoker(cards::CardCode c) { return cards::CardRank(c) >= cards::kRankSmallJoker; }

server::Marks Next(uint8_t seat) { return {std::nullopt, seat, std::nullopt}; }

// The seat before the own one plays a bomb of four nines on its first turn.
bool ForceBomb(TableRun& r) {
  server::Game& g = *r.t.game;
  const int prev = server::SeatIndex(kPrevSeat);
  if (g.phase() != server::Game::Phase::kPlaying || g.Turn() != prev) return false;
  g.Force(prev, cards::Cards("9c 9d 9h 9s"), {}, r.t.clock.TickMs());
  return true;
}

// In the player's first turn the server plays three bombs and a king for it; the seat before
// it then plays three of a kind, which its last two cards cannot follow.
bool ForceShortHand(TableRun& r) {
  server::Game& g = *r.t.game;
  const int own = g.ClientIndex();
  if (g.phase() != server::Game::Phase::kPlaying || g.Turn() != own) return false;
  const uint32_t now = r.t.clock.TickMs();
  for (const char* bomb :
       {"3c 3c 3d 3d 3h 3h 3s 3s", "4c 4c 4d 4d 4h 4h 4s 4s", "5c 5c 5d 5d 5h 5h 5s 5s"}) {
    g.Force(own, cards::Cards(bomb), Next(kOwnSeat), now);
  }
  g.Force(own, cards::Cards("Kc"), Next(kPrevSeat), now);
  g.Force(server::SeatIndex(kPrevSeat), cards::Cards("7c 7d 7s"), Next(kOwnSeat), now);
  return true;
}

const Moment kMoments[] = {
    {"DealFlights", "the deal's flights", kPlain, kServerHand | kServerHeard,
     [](const TableRun& r) {
       const hand::State& h = r.client.hand;
       return h.moveCardUp || h.moveCardDown || h.moveCardLeft || h.moveCardRight;
     },
     300},
    {"WatchCards", "the watch-cards countdown", kPlain, kServerHand | kServerHeard,
     [](const TableRun& r) {
       return r.client.hand.watchCardsOn && table::Ui(*r.client.mainForm).imgWatchCards.Visible();
     },
     3000},
    {"TributePay",
     "the tribute pay turn",
     {kHand, kOwnLast},
     kServerHand | kServerWaits | kServerHeard,
     [](const TableRun& r) { return r.client.hand.payTributeTurn; },
     1000},
    {"TributeReturn",
     "the tribute return turn",
     {kHand, kOwnFirst},
     kServerHand | kServerWaits | kServerHeard,
     [](const TableRun& r) { return r.client.hand.returnTributeTurn; },
     1000},
    // The exchange record's pause of two seconds, then the slide: the input comes in the slide.
    {"TributeSlide",
     "the tribute pause and slide",
     {kHand, kOwnLast},
     kServerHand | kServerHeard,
     [](const TableRun& r) { return r.InBranchOf(session::kCmdTribute) && Dispatched(r)[12] == 1; },
     2300},
    {"Resisted",
     "the resisted-tribute pause",
     {kBothBigJokers, kOwnLast},
     kServerHand | kServerHeard,
     [](const TableRun& r) {
       return r.InBranchOf(hand::kCmdTributePhase) &&
              Dispatched(r)[8] >= hand::kTributeKindResistOne;
     },
     1000},
    {"OwnTurn", "the own turn before a press", kOwnLead, kServerHand | kServerWaits | kServerHeard,
     OwnTurn, 2000},
    {"AfterPress", "the own turn after a press", kOwnLead, kServerHand, OwnTurn, 2000, {}, Press},
    {"BombDelay", "another seat's bomb delay", kPlain, kServerHand | kServerHeard,
     [](const TableRun& r) {
       return r.InBranchOf(hand::kCmdPlayed) && Dispatched(r)[6] == kPrevSeat &&
              Dispatched(r)[17] == 4;
     },
     40, ForceBomb},
    {"OwnSlide", "the own cards' slide", kOwnLead, kServerHand | kServerHeard, InOwnPlay, 20,
     [](TableRun& r) {
       if (!OwnTurn(r)) return false;
       Press(r);
       return true;
     }},
    {"FourJokers",
     "the four-jokers pause",
     {kFourJokers, std::nullopt, true},
     kServerHand | kServerHeard,
     // The slide of the four cards is over well within the first second.
     [](const TableRun& r) { return InOwnPlay(r) && r.client.hand.fourJokersPlayed; },
     1000,
     [](TableRun& r) {
       if (!OwnTurn(r)) return false;
       PlayCards(r, IsJoker);
       return true;
     }},
    {"AutoPass",
     "the auto-pass second",
     {kBombs, std::nullopt, true},
     kServerHand | kServerWaits,
     [](const TableRun& r) {
       return r.InBranchOf(hand::kCmdPlayed) && r.client.cards.custom[0].sum == 2 &&
              Dispatched(r)[11] == kOwnSeat;
     },
     500,
     ForceShortHand},
    {"Result",
     "the result display",
     kPlain,
     kServerHeard,
     [](const TableRun& r) { return r.client.game->Phase() == hand::HandPhase::kResult; },
     0,
     {},
     {},
     true,
     900000},
    {"Ready",
     "the ready countdown",
     kPlain,
     kServerHeard,
     [](const TableRun& r) { return r.client.hand.readyCountdownOn; },
     3000,
     {},
     {},
     true,
     900000},
};

// ---- The inputs

const server::Places kEarlyPlaces = {1, 2, 3, 4};  // by seat index
constexpr uint32_t kLaterResultsMs = 2000;

bool Relogged(const TableRun& r) { return r.relogins > 0 && r.client.session.isOnline; }
bool OtherExitShown(const TableRun& r) {
  platform::Form* dialog = r.client.dialogs->otherExitForm();
  return dialog && dialog->Visible();
}
bool LoggedOut(const TableRun& r) { return !r.client.session.LoggedIn; }

void DeliverKick(TableRun& r) {
  ++r.sessionBreaks;
  r.t.socket.Deliver(Tagged(dispatch::WriteKick("您已被管理员请出房间")));
}

void ActForPlayer(TableRun& r) {
  if (!r.t.game->ActForClient(r.t.clock.TickMs()))
    r.Fault("harness", "the server waited for no move of the player's");
}

bool HandOnServer(const TableRun& r) {
  const server::Game::Phase p = r.t.game->phase();
  return p != server::Game::Phase::kNoHand && p != server::Game::Phase::kOver;
}

const Input kInputs[] = {
    {"ReloginAccepted", "a relogin accepted", 0, [](TableRun& r) { r.t.socket.PeerClose(); },
     Relogged},
    {"ReloginRefused", "a relogin refused", 0,
     [](TableRun& r) {
       r.reloginAccepted = false;
       r.t.socket.PeerClose();
     },
     [](const TableRun& r) { return r.Ended(); }},
    {"LinkLost", "the link lost for good", 0,
     [](TableRun& r) {
       r.t.socket.connectAtOnce = false;
       r.t.socket.PeerClose();
     },
     // The reconnection gives up after 2,001 attempts three seconds apart.
     OtherExitShown, [](TableRun& r) { ++r.sessionBreaks; }, 7000000, 500},
    {"Hall22", "the hall's message 22", 0,
     [](TableRun& r) { r.t.hall.Deliver(session::kHallConnect); },
     [](const TableRun& r) { return r.logins > 0 && r.client.session.LoggedIn; }},
    {"Hall1024", "the hall's message 1024", 0, [](TableRun& r) { r.t.hall.Deliver(1024); },
     LoggedOut},
    {"Hall771", "the hall's message 771", 0,
     [](TableRun& r) { r.t.hall.Deliver(session::kHallStatus); }},
    {"KickOpen", "a kick, its dialog left open", 0, DeliverKick, OtherExitShown},
    {"KickOk", "a kick and its OK", 0, DeliverKick, OtherExitShown,
     [](TableRun& r) { r.client.dialogs->okButton()->Click(); }},
    {"Reset", "the client reset (the exit dialog's confirm)", 0,
     [](TableRun& r) {
       r.PressKey(27);  // Escape opens the exit dialog
       if (platform::Image* confirm = r.client.dialogs->confirmButton()) {
         confirm->Click();
       } else {
         r.Fault("harness", "Escape opened no exit dialog");
       }
     },
     LoggedOut},
    {"EarlyResult", "the first result record early", kServerHand | kServerHeard,
     [](TableRun& r) {
       // The server ends the hand; its first result record comes at once, the others later.
       r.t.game->SendResults(kEarlyPlaces);
       const std::vector<session::Record> results = r.t.game->TakeOutbox();
       for (size_t k = 0; k < results.size(); ++k)
         r.DeliverLater(results[k], k == 0 ? 0 : kLaterResultsMs);
     }},
    {"EarlyDeal", "the next deal early", kServerHeard,
     [](TableRun& r) {
       if (HandOnServer(r)) r.t.game->SendResults(kEarlyPlaces);
       r.t.game->Deal({}, 0, r.t.clock.TickMs());
     }},
    {"LateClick", "a late Play click", 0,
     [](TableRun& r) {
       const cards::SeatRecord& own = r.client.cards.custom[0];
       if (own.sum > 0) r.RaiseOwnCard(own.sum - 1);
       r.Click(table::Ui(*r.client.mainForm).Operation[0]);
     }},
    {"RightPress", "a right press", 0, [](TableRun& r) { r.RightPress(); }},
    {"F1", "F1 (the boss key)", 0, [](TableRun& r) { r.PressKey(112); }},
    {"ServerActs", "the server acts for the player", kServerWaits, ActForPlayer, {}, {}, 30000, 10,
     true},
    {"ReloginAfterServerActed", "a relogin after the server acted, its records lost",
     kServerWaits,
     [](TableRun& r) {
       r.t.socket.PeerClose();
       ActForPlayer(r);
     },
     Relogged, {}, 30000, 10, true},
};

// After the input has settled the player goes on as the table shows (TableRun::PressOn), then
// the table is left to run a while before the checks.
constexpr uint32_t kPressOnMs = 600;
constexpr uint32_t kAfterInputMs = 3000;

struct Case {
  const Moment* moment;
  const Input* input;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.moment->name << " / " << c.input->name; }

std::vector<Case> Cases() {
  std::vector<Case> out;
  for (const Moment& m : kMoments) {
    for (const Input& in : kInputs) {
      if ((m.traits & in.needs) == in.needs) out.push_back({&m, &in});
    }
  }
  return out;
}

// The broken checks of each failing case, printed at the end of the run.
std::map<std::string, std::set<std::string>>& Summary() {
  static std::map<std::string, std::set<std::string>> summary;
  return summary;
}

class SummaryPrinter : public ::testing::EmptyTestEventListener {
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    if (Summary().empty()) return;
    std::cout << "\nBroken checks by case (moment / input):\n";
    for (const auto& [name, checks] : Summary()) {
      std::cout << "  " << name << ":";
      for (const std::string& c : checks) std::cout << " [" << c << "]";
      std::cout << "\n";
    }
  }
};

class Interruptions : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    static bool added = false;
    if (!added) ::testing::UnitTest::GetInstance()->listeners().Append(new SummaryPrinter);
    added = true;
  }
};

// Reaches the moment and gives the input there; false when the moment never came.
bool Reach(TableRun& r, const Moment& m, const Input& in) {
  std::optional<uint32_t> since;
  bool applied = false;
  r.watch = [&] {
    if (applied) return;
    if (!m.at(r)) {
      since.reset();
      return;
    }
    const uint32_t now = r.t.clock.TickMs();
    if (!since) since = now;
    if (now - *since < m.afterMs) return;
    applied = true;
    if (m.lead) m.lead(r);
    r.Trace(std::string("input: ") + in.name + ", the moment held " + std::to_string(now - *since) +
            " ms" + (r.client.session.TimerBong.Enabled() ? "" : ", inside a record's wait"));
    in.apply(r);
  };
  bool driven = !m.drive;  // the drive's work is done
  r.drive = [&] { driven = driven || m.drive(r); };
  r.playerActs = m.playerActs;
  const bool reached = r.RunUntil([&] { return applied; }, m.reachMs);
  r.watch = nullptr;
  r.drive = nullptr;
  r.playerActs = false;
  return reached;
}

TEST_P(Interruptions, TheTableHoldsAndTheNextHandIsPlayed) {
  const Moment& m = *GetParam().moment;
  const Input& in = *GetParam().input;
  TableRun r(TestDataFolder());
  if (r.Start(m.deal)) {
    if (!Reach(r, m, in)) {
      r.Fault("harness", "the moment was not reached");
    } else {
      if (in.settled && !r.RunUntil([&] { return in.settled(r); }, in.settleMs, in.stepMs))
        r.Fault("harness", "the input did not settle");
      if (in.then) in.then(r);
      r.RunFor(kPressOnMs);
      r.PressOn();
      r.RunFor(kAfterInputMs);
      if (!r.Settle()) r.Fault("harness", "the records did not settle");
      r.CheckTable();
      r.Liveness();
    }
  }
  if (in.serverMoves && !(m.traits & kServerHeard)) {
    const auto stale = std::find(r.t.faults.begin(), r.t.faults.end(),
                                 "refused: play record out of turn");
    if (stale != r.t.faults.end()) r.t.faults.erase(stale);
  }
  r.CollectFaults();
  if (r.faults.empty()) return;
  std::string all;
  std::set<std::string>& checks = Summary()[std::string(m.name) + " / " + in.name];
  for (const std::string& f : r.faults) {
    all += "\n  " + f;
    checks.insert(f.substr(0, f.find(':')));
  }
  ADD_FAILURE() << m.name << " / " << in.name << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Table, Interruptions, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.moment->id) + "_" + info.param.input->id;
                         });

}  // namespace
}  // namespace app::testing
