// The session's events in pairs on the whole client: each case a (moment, first event, second
// event) on a fresh client at a tournament table against the test server's game. The moment
// leaves work waiting (a ready due, results held for the props plug-in, a leave under way, a
// dialog open, the reconnection retrying with records queued); the two events meet it and each
// other. Then the replies held are given and the link comes back (TableRun::Recover), and the run
// is held to the session's checks (TableRun::CheckSession, and those each record meets), to the
// table's (TableRun::CheckTable), to a whole next hand (TableRun::Liveness) and to the start
// button after it (TableRun::ContinueAfterHand).
//
// What the outside world knows after each event (World) decides which pairs can occur at all:
// a pair is left out when the world forbids an event, by a named rule (Rule), and the run prints
// the rules with the pairs each left out. A failing case names each broken check; the run ends
// with the failing cases grouped by broken check.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "session/records.h"
#include "session/transport.h"
#include "table/controls.h"
#include "tests/app/table_run.h"

namespace app::testing {
namespace {

// ---- The world as the server, the hall and the player see it

enum class Link {
  kUp,          // logged in on an open link
  kDown,        // lost after the login was accepted: the reconnection retries
  kReloginOut,  // a relogin went out on an open link; its reply has not come
  kLoginDue,    // the hall's 22 opened a link; its login has not gone out yet
  kLoginOut,    // a fresh login went out on an open link (the hall's 22); its reply has not come
  kNone,        // no link and no reconnection: the client left, was kicked or gave up
};

struct World {
  Link link = Link::kUp;
  bool inWait = false;        // inside a leave's wait: the main loop is stopped
  bool otherExit = false;     // the dialog that ends the game here is open (a kick, a give-up)
  bool restartArmed = false;  // that dialog's Cancel armed the start button's restart
  bool minimised = false;     // reset behind the hall: the table window is not in front
                              // (the dialogs are windows of their own)
  bool leaving = false;       // a leave under way: the client leaves at its wait's end
  bool inHand = false;        // a hand runs
  bool moveOnWay = false;     // a move of the client's is queued, not yet heard by the server
  bool ended = false;
};

bool LinkOpen(const World& w) {
  return w.link == Link::kUp || w.link == Link::kReloginOut || w.link == Link::kLoginDue ||
         w.link == Link::kLoginOut;
}

// The hall's status query (771) is answered 1126 once a login or relogin has gone out on the
// link and 1125 in a hand; otherwise the client leaves and resets.
bool StatusLeaves(const World& w) {
  return !w.inHand && w.link != Link::kLoginOut && w.link != Link::kReloginOut;
}

// The rules that leave pairs out: each names why an event cannot occur in a world.
enum class Rule {
  kNone,
  kEnded,
  kWaitStopsRecords,
  kRecordNeedsLink,
  kReplyNeedsRequest,
  kLossNeedsLink,
  kRetryNeedsLoss,
  kDialogNeedsOpen,
  kStartResetsOnly,
  kWindowHidden,
  kMoveOnItsWay,
};

const char* RuleText(Rule r) {
  switch (r) {
    case Rule::kNone:
      return "";
    case Rule::kEnded:
      return "the program has ended (a relogin refused ends it): nothing follows";
    case Rule::kWaitStopsRecords:
      return "no record is handled during a leave's wait: the main loop is stopped";
    case Rule::kRecordNeedsLink:
      return "a server record (a kick, a deal) comes only over an open link whose login was "
             "accepted";
    case Rule::kReplyNeedsRequest:
      return "a login or relogin reply answers one that went out on the open link";
    case Rule::kLossNeedsLink:
      return "the link is lost only while one is open";
    case Rule::kRetryNeedsLoss:
      return "the reconnection attempts or gives up only while it retries: the link lost after "
             "the login was accepted, before a 22, a leave, a relogin or the give-up";
    case Rule::kDialogNeedsOpen:
      return "the dialog that ends the game here is answered only while it is open";
    case Rule::kStartResetsOnly:
      return "the start button resets the client only with the restart armed (that dialog's "
             "Cancel) or with the link down outside a hand";
    case Rule::kWindowHidden:
      return "the player cannot use the table window the client has put behind the hall";
    case Rule::kMoveOnItsWay:
      return "the server deals only once it has heard the client's move on its way (a deal "
             "overtaking it is the hand's table of interruptions' case)";
  }
  return "";
}

// ---- The events

struct Event {
  const char* id;
  const char* name;
  Rule (*rule)(const World&);  // why the event cannot occur here; kNone: it can
  void (*effect)(World&);      // what it makes of the world
  void (*apply)(TableRun&, const World&);
  bool (*settled)(const TableRun&) = nullptr;  // what it leads to, waited for a while
  uint32_t settleMs = 5000;
  uint32_t stepMs = 10;
  uint32_t pauseMs = 0;  // then the clock runs this long (outside a leave's wait)
};

bool OtherExitShown(const TableRun& r) {
  platform::Form* dialog = r.client.dialogs->otherExitForm();
  return dialog && dialog->Visible();
}

bool HandOnServer(const TableRun& r) {
  const server::Game::Phase p = r.t.game->phase();
  return p != server::Game::Phase::kNoHand && p != server::Game::Phase::kOver;
}

const server::Places kEarlyPlaces = {1, 2, 3, 4};  // by seat index

Rule RecordRule(const World& w) {
  if (w.inWait) return Rule::kWaitStopsRecords;
  return w.link == Link::kUp ? Rule::kNone : Rule::kRecordNeedsLink;
}

Rule PlayerRule(const World& w) { return w.minimised ? Rule::kWindowHidden : Rule::kNone; }

void Leaves(World& w) {
  w.link = Link::kNone;
  w.minimised = true;
  w.inHand = false;
  w.moveOnWay = false;
}

const Event kEvents[] = {
    {"LinkLost", "the link lost",
     [](const World& w) { return LinkOpen(w) ? Rule::kNone : Rule::kLossNeedsLink; },
     [](World& w) {
       // Only a login accepted and a link still watched make the reconnection retry.
       const bool retries = !w.inWait && (w.link == Link::kUp || w.link == Link::kReloginOut);
       w.link = retries ? Link::kDown : Link::kNone;
     },
     // The main loop's connection check notices the loss within a tick.
     [](TableRun& r, const World&) { r.LoseLink(true); }, nullptr, 0, 10, 200},
    {"Attempt", "a reconnection attempt that reaches the server",
     [](const World& w) { return w.link == Link::kDown ? Rule::kNone : Rule::kRetryNeedsLoss; },
     [](World& w) { w.link = Link::kReloginOut; },
     [](TableRun& r, const World&) { r.t.socket.connectAtOnce = true; },
     [](const TableRun& r) { return r.ReloginOut(); }, 4000},
    {"ReloginAccepted", "the relogin accepted",
     [](const World& w) {
       if (w.inWait) return Rule::kWaitStopsRecords;
       return w.link == Link::kReloginOut ? Rule::kNone : Rule::kReplyNeedsRequest;
     },
     [](World& w) { w.link = Link::kUp; }, [](TableRun& r, const World&) { r.AnswerRelogin(true); },
     [](const TableRun& r) { return r.client.session.isOnline; }, 1000},
    {"ReloginRefused", "the relogin refused",
     [](const World& w) {
       if (w.inWait) return Rule::kWaitStopsRecords;
       return w.link == Link::kReloginOut ? Rule::kNone : Rule::kReplyNeedsRequest;
     },
     [](World& w) { w.ended = true; }, [](TableRun& r, const World&) { r.AnswerRelogin(false); },
     [](const TableRun& r) { return r.Ended(); }, 5000},
    {"GiveUp", "the reconnection given up",
     [](const World& w) { return w.link == Link::kDown ? Rule::kNone : Rule::kRetryNeedsLoss; },
     [](World& w) {
       w.link = Link::kNone;
       w.otherExit = true;
       w.inHand = false;
     },
     [](TableRun& r, const World&) { r.t.socket.connectAtOnce = false; },
     // 2,001 attempts three seconds apart.
     OtherExitShown, 7000000, 500},
    {"Hall22", "the hall's 22", [](const World&) { return Rule::kNone; },
     [](World& w) {
       // Inside a leave's wait the second event comes before the login step sends the login.
       w.link = w.inWait ? Link::kLoginDue : Link::kLoginOut;
       w.restartArmed = false;
       w.minimised = false;
       w.leaving = false;  // the hall's last request wins
       w.inHand = false;
     },
     [](TableRun& r, const World&) { r.HallSends(session::kHallConnect); },
     [](const TableRun& r) { return r.LoginOut() || r.ReloginOut(); }, 2000},
    {"Hall1024", "the hall's 1024", [](const World&) { return Rule::kNone; }, Leaves,
     [](TableRun& r, const World&) {
       r.Departed();
       r.HallSends(1024);
     }},
    {"Hall771", "the hall's 771", [](const World&) { return Rule::kNone; },
     [](World& w) {
       if (StatusLeaves(w)) Leaves(w);
     },
     [](TableRun& r, const World& w) {
       if (StatusLeaves(w)) r.Departed();
       r.HallSends(session::kHallStatus);
     }},
    {"Kick", "a kick, its dialog shown", RecordRule,
     [](World& w) {
       w.link = Link::kNone;
       w.otherExit = true;
       w.inHand = false;
     },
     [](TableRun& r, const World&) { r.DeliverKick(); }, OtherExitShown, 10000},
    {"DialogOk", "that dialog's OK",
     [](const World& w) { return w.otherExit ? Rule::kNone : Rule::kDialogNeedsOpen; },
     [](World& w) {
       Leaves(w);
       w.otherExit = false;
     },
     [](TableRun& r, const World&) {
       if (!OtherExitShown(r)) return r.Trace("that dialog is not open: nothing to press");
       r.Departed();
       r.client.dialogs->okButton()->Click();
     }},
    {"DialogCancel", "that dialog's Cancel",
     [](const World& w) { return w.otherExit ? Rule::kNone : Rule::kDialogNeedsOpen; },
     [](World& w) {
       w.otherExit = false;
       w.restartArmed = true;
     },
     [](TableRun& r, const World&) {
       if (!OtherExitShown(r)) return r.Trace("that dialog is not open: nothing to press");
       r.client.dialogs->otherCancelButton()->Click();
     }},
    {"ExitConfirm", "the exit dialog's confirm", PlayerRule, [](World& w) { Leaves(w); },
     [](TableRun& r, const World&) { r.ConfirmExit(); }},
    {"StartReset", "the start button's client reset",
     [](const World& w) {
       if (w.minimised) return Rule::kWindowHidden;
       const bool resets = w.restartArmed || (w.link == Link::kDown && !w.inHand);
       return resets ? Rule::kNone : Rule::kStartResetsOnly;
     },
     [](World& w) {
       Leaves(w);
       w.otherExit = false;
       w.restartArmed = false;
     },
     [](TableRun& r, const World&) {
       r.Departed();
       r.PressStart();
     }},
    {"LoginReply", "the login reply",
     [](const World& w) {
       if (w.inWait) return Rule::kWaitStopsRecords;
       return w.link == Link::kLoginOut ? Rule::kNone : Rule::kReplyNeedsRequest;
     },
     [](World& w) {
       w.link = Link::kUp;
       w.inHand = false;
     },
     [](TableRun& r, const World&) { r.AnswerLogin(); },
     [](const TableRun& r) { return r.client.session.LoggedIn; }, 2000},
    {"NextDeal", "the next deal",
     [](const World& w) { return w.moveOnWay ? Rule::kMoveOnItsWay : RecordRule(w); },
     [](World& w) { w.inHand = true; },
     [](TableRun& r, const World&) {
       if (HandOnServer(r)) r.t.game->SendResults(kEarlyPlaces);
       r.t.game->Deal({}, 0, r.t.clock.TickMs());
       // The deal reaches the client before anything else happens.
       const int deals = r.DealsDelivered();
       if (!r.RunUntil([&] { return r.DealsDelivered() > deals; }, 1000))
         r.Fault("harness", "the deal did not reach the client");
     },
     [](const TableRun& r) { return r.client.hand.handDealt; }, 3000},
};

// ---- The moments

// Hearts and spades from 3 up, one big joker, no card of level 2.
constexpr const char* kHand =
    "BJ Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s Ad Kd";
const TableDeal kPlain{kHand, std::nullopt, false};
const TableDeal kOwnLead{kHand, std::nullopt, true};
constexpr const char* kChatLine = "pairs";

bool OwnTurn(const TableRun& r) { return r.client.hand.ownTurn && r.client.hand.myTurn; }
bool ReadyCountdown(const TableRun& r) { return r.client.hand.readyCountdownOn; }

// A press in the own turn on a lead: the lowest own card played.
void PlayLowest(TableRun& r) {
  const cards::SeatRecord& own = r.client.cards.custom[0];
  if (own.sum > 0) r.RaiseOwnCard(own.sum - 1);
  r.Click(table::Ui(*r.client.mainForm).Operation[0]);
}

struct Moment {
  const char* id;
  const char* name;
  TableDeal deal;
  bool plugin;                  // with the props plug-in (its chest round)
  bool (*at)(const TableRun&);  // the moment's ground holds
  uint32_t afterMs;             // held this long
  void (*lead)(TableRun&);      // the work the moment leaves waiting
  World world;                  // the world once lead has run
  bool inLeaveWait = false;     // both events come inside the hall's leave's wait
  bool playerActs = false;      // the player takes the own turns on the way
};

void Nothing(TableRun&) {}

const Moment kMoments[] = {
    {"OwnTurn", "the own turn", kOwnLead, false, OwnTurn, 1000, Nothing, {.inHand = true}},
    {"AfterPress",
     "the own turn, the move pressed and on its way",
     kOwnLead,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       PlayLowest(r);
       r.Await(TableRun::Awaited::kMove);
     },
     {.inHand = true, .moveOnWay = true}},
    {"BetweenHands",
     "between hands (the ready countdown)",
     kPlain,
     false,
     ReadyCountdown,
     1000,
     Nothing,
     {},
     false,
     true},
    {"AfterContinue",
     "after the continue button (its ready due)",
     kPlain,
     false,
     ReadyCountdown,
     1000,
     [](TableRun& r) {
       r.PressStart();
       r.RunFor(500);
     },
     {},
     false,
     true},
    {"ResultHeld",
     "the result display held for the props plug-in",
     kPlain,
     true,
     // The plug-in has announced its chest round (46) and not answered yet; a player-left
     // record waits behind the results.
     [](const TableRun& r) { return r.client.session.handEndShowOn; },
     1000,
     [](TableRun& r) {
       r.t.socket.Deliver(Left(kAccounts[2]));
       r.RunFor(300);
     },
     {.inHand = true},
     false,
     true},  // the hand ends when its result is shown
    {"LeaveWait",
     "a leave's wait (the hall's 1024)",
     kOwnLead,
     false,
     OwnTurn,
     1000,
     Nothing,
     {.inWait = true, .leaving = true},
     true},
    {"ExitDialog",
     "the exit dialog open",
     kOwnLead,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       r.PressKey(27);
       r.RunFor(100);
     },
     {.inHand = true}},
    {"KickDialog",
     "the kick dialog open",
     kOwnLead,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       r.DeliverKick();
       if (!r.RunUntil([&] { return OtherExitShown(r); }, 10000))
         r.Fault("harness", "the kick showed no dialog");
     },
     {.link = Link::kNone, .otherExit = true}},
    {"RetryingInHand",
     "the reconnection retrying, a move and a chat line queued",
     kOwnLead,
     false,
     OwnTurn,
     1000,
     [](TableRun& r) {
       // Both queued as the link dies, before the main loop could send them.
       r.SendChat(kChatLine);
       r.Await(TableRun::Awaited::kChat, kChatLine);
       PlayLowest(r);
       r.Await(TableRun::Awaited::kMove);
       r.LoseLink(true);
       r.RunFor(3500);  // the first attempt fails
     },
     {.link = Link::kDown, .inHand = true}},
    {"RetryingBetween",
     "the reconnection retrying, the continue's ready and a chat line queued",
     kPlain,
     false,
     ReadyCountdown,
     1000,
     [](TableRun& r) {
       r.PressStart();
       r.RunFor(300);
       r.SendChat(kChatLine);
       r.Await(TableRun::Awaited::kChat, kChatLine);
       r.Await(TableRun::Awaited::kReady);
       r.LoseLink(true);
       r.RunFor(3500);  // the ready falls due with the link down; the first attempt fails
     },
     {.link = Link::kDown},
     false,
     true},
};

// ---- The cases

struct Case {
  const Moment* moment;
  const Event* first;
  const Event* second;
  World end;  // the world the three leave
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.moment->name << " / " << c.first->name << " / " << c.second->name;
}

std::string CaseName(const Case& c) {
  return std::string(c.moment->name) + " / " + c.first->name + " / " + c.second->name;
}

// Each rule with the pairs it leaves out, counted once per moment and event.
std::map<Rule, int>& LeftOut() {
  static std::map<Rule, int> out;
  return out;
}

Rule Forbids(const Event& e, const World& w) { return w.ended ? Rule::kEnded : e.rule(w); }

std::vector<Case> Cases() {
  std::vector<Case> out;
  LeftOut().clear();
  for (const Moment& m : kMoments) {
    for (const Event& a : kEvents) {
      World w = m.world;
      if (const Rule why = Forbids(a, w); why != Rule::kNone) {
        LeftOut()[why] += static_cast<int>(std::size(kEvents));
        continue;
      }
      a.effect(w);
      for (const Event& b : kEvents) {
        World end = w;
        if (const Rule why = Forbids(b, end); why != Rule::kNone) {
          ++LeftOut()[why];
          continue;
        }
        b.effect(end);
        if (end.leaving) Leaves(end);
        out.push_back({&m, &a, &b, end});
      }
    }
  }
  return out;
}

TableRun::Expect Expected(const World& w) {
  if (w.ended) return TableRun::Expect::kEnded;
  return w.link == Link::kNone ? TableRun::Expect::kLeft : TableRun::Expect::kSeated;
}

// The failing cases of each broken check, printed at the end of the run.
std::map<std::string, std::set<std::string>>& Summary() {
  static std::map<std::string, std::set<std::string>> summary;
  return summary;
}

class SummaryPrinter : public ::testing::EmptyTestEventListener {
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    std::cout << "\nSession pairs: " << Cases().size() << " cases; left out by rule:\n";
    for (const auto& [rule, count] : LeftOut())
      std::cout << "  " << count << ": " << RuleText(rule) << "\n";
    if (Summary().empty()) return;
    std::cout << "\nFailing cases by broken check (moment / first event / second event):\n";
    for (const auto& [check, cases] : Summary()) {
      std::cout << "  [" << check << "] " << cases.size() << " cases:\n";
      for (const std::string& c : cases) std::cout << "    " << c << "\n";
    }
  }
};

class SessionPairs : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    static bool added = false;
    if (!added) ::testing::UnitTest::GetInstance()->listeners().Append(new SummaryPrinter);
    added = true;
  }
};

// Drives the table to the moment: its ground held long enough. The chest round is announced at
// the deal, when the plug-in runs.
bool Reach(TableRun& r, const Moment& m) {
  std::optional<uint32_t> since;
  bool chestSent = false;
  r.playerActs = m.playerActs;
  const bool reached = r.RunUntil(
      [&] {
        if (m.plugin && !chestSent && r.client.hand.handDealt && r.client.economy.PropState > 0) {
          r.t.socket.Deliver(Tagged(session::Record{0, 0, 0, 46}));
          chestSent = true;
        }
        if (!m.at(r)) {
          since.reset();
          return false;
        }
        if (!since) since = r.t.clock.TickMs();
        return r.t.clock.TickMs() - *since >= m.afterMs;
      },
      900000, m.playerActs ? 50 : 10);  // a whole hand on the way: the main loop's ticks
  r.playerActs = false;
  return reached;
}

void Apply(TableRun& r, const Event& e, const World& before) {
  r.Observe();
  r.Trace(std::string("event: ") + e.name);
  e.apply(r, before);
  if (e.settled && !r.RunUntil([&] { return e.settled(r); }, e.settleMs, e.stepMs))
    r.Trace(std::string("event not settled: ") + e.name);
  if (e.pauseMs > 0) r.RunFor(e.pauseMs);
}

// Both events inside the wait of the leave the hall's 1024 starts: the first as soon as the
// leave record is out, the second 100 ms later, each on a pump of the wait.
void InLeaveWait(TableRun& r, const Case& c) {
  World w = c.moment->world;
  int step = 0;
  uint32_t firstAt = 0;
  bool waiting = true;
  r.watch = [&] {
    if (!waiting) return;
    if (step == 0 && !r.LeaveSent()) return;
    const uint32_t now = r.t.clock.TickMs();
    if (step == 0) {
      step = 1;
      firstAt = now;
      r.Trace(std::string("in the leave's wait: ") + c.first->name);
      c.first->apply(r, w);
      c.first->effect(w);
    } else if (step == 1 && now - firstAt >= 100) {
      step = 2;
      r.Trace(std::string("in the leave's wait: ") + c.second->name);
      c.second->apply(r, w);
    }
  };
  r.HallSends(1024);
  // The leave waits on the clock: the events come at its steps.
  r.RunUntil([&] { return step >= 2; }, 2000);
  waiting = false;
  r.watch = nullptr;
  if (step < 2) r.Fault("harness", "the leave's wait ended before both events");
}

TEST_P(SessionPairs, TheSessionHolds) {
  const Case& c = GetParam();
  const Moment& m = *c.moment;
  TableRun r(TestDataFolder());
  r.sessionChecks = true;
  if (m.plugin) r.t.plugin.chests = false;  // the plug-in's answer shows the result itself
  if (r.Start(m.deal, m.plugin ? kPluginLine : kLine)) {
    if (!Reach(r, m)) {
      r.Fault("harness", "the moment was not reached");
    } else {
      r.holdReplies = true;
      r.Trace(std::string("moment: ") + m.name);
      m.lead(r);
      if (m.inLeaveWait) {
        InLeaveWait(r, c);
      } else {
        World w = m.world;
        Apply(r, *c.first, w);
        c.first->effect(w);
        Apply(r, *c.second, w);
      }
      r.Recover();
      r.CheckTable();
      r.CheckSession(Expected(c.end));
      const size_t before = r.faults.size();
      r.Liveness();
      if (r.faults.size() == before) r.ContinueAfterHand();
    }
  }
  r.CollectFaults();
  if (r.faults.empty()) return;
  // Each broken check once, with how often it broke.
  std::vector<std::pair<std::string, int>> lines;
  for (const std::string& f : r.faults) {
    auto it = std::ranges::find(lines, f, &std::pair<std::string, int>::first);
    if (it == lines.end()) {
      lines.push_back({f, 1});
    } else {
      ++it->second;
    }
    Summary()[f.substr(0, f.find(':'))].insert(CaseName(c));
  }
  std::string all;
  for (const auto& [line, times] : lines)
    all += "\n  " + line + (times > 1 ? " (" + std::to_string(times) + " times)" : "");
  ADD_FAILURE() << CaseName(c) << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Pairs, SessionPairs, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.moment->id) + "_" + info.param.first->id +
                                  "_" + info.param.second->id;
                         });

}  // namespace
}  // namespace app::testing
