#include "tests/app/session_cases.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "tests/app/session_world.h"

namespace app::testing {
namespace {

// ---- The cases

void Count(LeftOut* leftOut, Rule why, int n) {
  if (leftOut) (*leftOut)[RuleText(why)] += n;
}

// The world after the events, or the rule of the first event it forbids. Outside a wait each
// event comes once the one before has come about: a leave has run to its end.
Rule Play(World& w, std::span<const Event* const> events, bool inside) {
  for (const Event* e : events) {
    if (const Rule why = Forbids(*e, w); why != Rule::kNone) return why;
    e->effect(w);
    if (!inside) Settle(w);
  }
  return Rule::kNone;
}

// The case of the moment and the events when the world allows them, with where they leave the
// player; otherwise the rule of the event forbidden is counted.
std::optional<Case> Allowed(const Moment& m, std::vector<const Event*> events, bool sameTick,
                            LeftOut* leftOut) {
  World w = m.world;
  if (const Rule why = Play(w, events, m.inside != nullptr); why != Rule::kNone) {
    Count(leftOut, why, 1);
    return std::nullopt;
  }
  Finish(w);
  return Case{&m, std::move(events), sameTick, ExpectOf(w)};
}

// The failing cases of each broken check, printed at the end of the run.
std::map<std::string, std::set<std::string>>& Summary() {
  static std::map<std::string, std::set<std::string>> summary;
  return summary;
}

class SummaryPrinter : public ::testing::EmptyTestEventListener {
 public:
  SummaryPrinter(std::string title, std::vector<Case> (*cases)(LeftOut*))
      : title_(std::move(title)), cases_(cases) {}

 private:
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    LeftOut leftOut;
    const size_t n = cases_(&leftOut).size();
    std::cout << "\n" << title_ << ": " << n << " cases; left out by rule:\n";
    for (const auto& [rule, count] : leftOut) std::cout << "  " << count << ": " << rule << "\n";
    if (Summary().empty()) return;
    std::cout << "\nFailing cases by broken check (moment / events):\n";
    for (const auto& [check, cases] : Summary()) {
      std::cout << "  [" << check << "] " << cases.size() << " cases:\n";
      for (const std::string& c : cases) std::cout << "    " << c << "\n";
    }
  }

  std::string title_;
  std::vector<Case> (*cases_)(LeftOut*);
};

// ---- A case's run

// Drives the table to the moment: its ground held long enough. The chest round is announced at
// the deal, when the plug-in runs.
bool Reach(TableRun& r, const Moment& m) {
  std::optional<uint32_t> since;
  bool chestSent = false;
  r.playerActs = m.playerActs;
  const bool reached = r.RunUntil(
      [&] {
        if (m.chestRound && !chestSent && r.client.hand.handDealt &&
            r.client.economy.PropState > 0) {
          r.t.Write(Tagged(session::Record{0, 0, 0, 46}));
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

// One event, then (unless the next comes in the same tick) what it leads to and its pause.
void Apply(TableRun& r, const Event& e, const World& before, bool settle) {
  r.Trace(std::string("event: ") + e.name);
  const Marks marks = MarksOf(r);
  e.apply(r, before);
  if (!settle) return;
  if (e.settled && !r.RunUntil([&] { return e.settled(r, before, marks); }, e.settleMs, e.stepMs))
    r.Trace(std::string("event not settled: ") + e.name);
  if (e.pauseMs > 0) r.RunFor(e.pauseMs);
}

bool LastInSameTick(const Case& c, size_t i) { return c.sameTick && i + 2 == c.events.size(); }

World Outside(TableRun& r, const Case& c) {
  World w = c.moment->world;
  c.moment->lead(r);
  for (size_t i = 0; i < c.events.size(); ++i) {
    const bool settle = !LastInSameTick(c, i);
    Apply(r, *c.events[i], w, settle);
    c.events[i]->effect(w);
    if (settle) Settle(w);
  }
  return w;
}

// Inside the wait, between one event and the next at the least: three fit in the shortest wait
// (the props wait's 0.25 s) where none has to come about.
constexpr uint32_t kGapMs = 60;
// For the wait to begin: the login time-out's box comes 30 s after the login.
constexpr uint32_t kBeginMs = 40000;

// The events inside the wait the moment's lead opens, each on a step or a pump of the wait (the
// lead may run the whole wait on a loop of its own). A connection the proxy still holds after
// them is accepted a moment later, inside the wait too: the recovery's first step.
World Inside(TableRun& r, const Case& c) {
  const Moment& m = *c.moment;
  std::vector<const Event*> events = c.events;
  World w = m.world;
  for (const Event* e : events) e->effect(w);
  if (w.link == Link::kProxyLogin || w.link == Link::kProxyRelogin)
    events.push_back(&EventNamed("ProxyAccepts"));
  const size_t n = events.size();
  const bool sameTick = c.sameTick && n == c.events.size();
  w = m.world;
  const Marks start = MarksOf(r);
  size_t next = 0;
  uint32_t lastAt = 0;
  World lastBefore = w;
  Marks lastMarks = start;
  const auto due = [&] {
    if (next == 0) return m.inside(r, start);
    const Event& last = *events[next - 1];
    const uint32_t since = r.t.clock.TickMs() - lastAt;
    if (since < kGapMs) return false;
    if (last.pace == Pace::kMoment || !last.settled || last.settled(r, lastBefore, lastMarks))
      return true;
    if (since < last.settleMs) return false;
    r.Trace(std::string("event not settled: ") + last.name);
    return true;
  };
  // An event whose apply runs a loop of the client's (a nested wait) lets the next one come
  // inside it, as the world would: the world moves on before the apply.
  r.watch = [&] {
    if (next >= n || !due()) return;
    do {
      const Event& e = *events[next++];
      r.Trace(std::string("in the wait: ") + e.name);
      const World before = w;
      lastAt = r.t.clock.TickMs();
      lastBefore = before;
      lastMarks = MarksOf(r);
      e.effect(w);
      e.apply(r, before);
    } while (next + 1 == n && sameTick);
  };
  const uint32_t began = r.t.clock.TickMs();
  m.lead(r);
  uint32_t limit = kBeginMs;
  for (const Event* e : events) limit += e->settleMs + kGapMs;
  while (next < n && !r.Ended() && r.t.clock.TickMs() - began <= limit) {
    // Fine steps where the events come; the main loop's while a box or an attempt is awaited.
    uint32_t step = next > 0 ? events[next - 1]->stepMs : 10;
    if (next == 0 && r.t.clock.TickMs() - began > 1000) step = 50;
    r.Step(step);
  }
  r.watch = nullptr;
  if (next < n && !r.Ended()) {
    r.Fault("harness", next == 0 ? "the wait did not begin" : "not every event came");
  } else if (const Event& last = *events[n - 1]; last.settled) {
    // What the last one leads to, as outside a wait.
    if (!r.RunUntil([&] { return last.settled(r, lastBefore, lastMarks); }, last.settleMs,
                    last.stepMs))
      r.Trace(std::string("event not settled: ") + last.name);
  }
  return w;
}

void Report(TableRun& r, const Case& c) {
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

}  // namespace

std::vector<Case> PairCases(LeftOut* leftOut) {
  std::vector<Case> out;
  for (const Moment& m : Moments()) {
    for (const Event& a : Events()) {
      World w = m.world;
      if (const Rule why = Forbids(a, w); why != Rule::kNone) {
        Count(leftOut, why, static_cast<int>(Events().size()));
        continue;
      }
      for (const Event& b : Events()) {
        if (auto c = Allowed(m, {&a, &b}, false, leftOut)) out.push_back(std::move(*c));
      }
    }
  }
  return out;
}

// The triples: each moment with
// - the sequences named for the session: the link lost, the hall's 22 and the login's reply;
//   the link lost, an attempt and the relogin accepted; the link lost, an attempt and the relogin
//   unanswered in its time; the link lost, an attempt whose connect takes 4 s and the relogin
//   accepted; the link lost, an attempt and the give-up with every relogin unanswered; an
//   attempt, the relogin accepted and the link lost in the same tick as it; the hall's 22, the
//   login's reply and the link lost in the same tick as it;
// - inside a wait or a box, the hall's 22 and then the link lost, the box answered or the
//   proxy's accept, with every third event;
// - a sample: the first event the link lost, the hall's 22, a kick or the hall's 1024, the
//   second and third any; of those the world allows, every k-th in the order of the tables, k
//   the least that keeps at most kSampleCap.
constexpr size_t kSampleCap = 240;

std::vector<Case> TripleCases(LeftOut* leftOut) {
  std::vector<Case> out;
  std::set<std::string> ids;
  const auto add = [&](Case c) {
    if (ids.insert(CaseId(c)).second) out.push_back(std::move(c));
  };
  const auto e = [](std::string_view id) { return &EventNamed(id); };
  for (const Moment& m : Moments()) {
    const struct {
      std::vector<const Event*> events;
      bool sameTick;
    } named[] = {
        {{e("LinkLost"), e("Hall22"), e("LoginReply")}, false},
        {{e("LinkLost"), e("Attempt"), e("ReloginAccepted")}, false},
        {{e("LinkLost"), e("Attempt"), e("ReloginTimeOut")}, false},
        {{e("LinkLost"), e("SlowAttempt"), e("ReloginAccepted")}, false},
        {{e("LinkLost"), e("Attempt"), e("GiveUpUnanswered")}, false},
        {{e("Attempt"), e("ReloginAccepted"), e("LinkLost")}, true},
        {{e("Hall22"), e("LoginReply"), e("LinkLost")}, true},
    };
    for (const auto& s : named) {
      if (auto c = Allowed(m, s.events, s.sameTick, leftOut)) add(std::move(*c));
    }
    if (!m.inside) continue;
    for (const char* second : {"LinkLost", "BoxAnswered", "ProxyAccepts"}) {
      for (const Event& third : Events()) {
        if (auto c = Allowed(m, {e("Hall22"), e(second), &third}, false, leftOut))
          add(std::move(*c));
      }
    }
  }
  std::vector<Case> sample;
  for (const Moment& m : Moments()) {
    for (const char* first : {"LinkLost", "Hall22", "Kick", "Hall1024"}) {
      for (const Event& second : Events()) {
        for (const Event& third : Events()) {
          if (auto c = Allowed(m, {e(first), &second, &third}, false, leftOut))
            sample.push_back(std::move(*c));
        }
      }
    }
  }
  const size_t k = std::max<size_t>((sample.size() + kSampleCap - 1) / kSampleCap, 1);
  for (size_t i = 0; i < sample.size(); i += k) add(sample[i]);
  if (leftOut && k > 1) {
    (*leftOut)["out of the sample: every " + std::to_string(k) + "th of the " +
               std::to_string(sample.size()) + " the world allows is kept"] +=
        static_cast<int>(sample.size() - (sample.size() + k - 1) / k);
  }
  return out;
}

std::string CaseName(const Case& c) {
  std::string name = c.moment->name;
  for (size_t i = 0; i < c.events.size(); ++i) {
    name += std::string(" / ") + c.events[i]->name;
    if (c.sameTick && i > 0 && i + 1 == c.events.size()) name += " in the same tick";
  }
  return name;
}

std::string CaseId(const Case& c) {
  std::string id = c.moment->id;
  for (const Event* e : c.events) id += std::string("_") + e->id;
  return c.sameTick ? id + "_SameTick" : id;
}

std::string CaseTestName(const ::testing::TestParamInfo<Case>& info) { return CaseId(info.param); }

void PrintTo(const Case& c, std::ostream* os) { *os << CaseName(c); }

void RunCase(const Case& c) {
  const Moment& m = *c.moment;
  TableRun r(TestDataFolder());
  r.sessionChecks = true;
  r.t.shell.answerAtOnce = false;  // the player answers each box where the case says
  r.t.segmented = true;             // records cut and joined as a TCP stream carries them
  if (m.line == Line::kProxy) r.t.proxy.emplace();
  // Told to save, the props plug-in queues the save for the server.
  if (m.line == Line::kPlugin) r.t.plugin.saveRequest = economy_test::PropsSave();
  if (m.chestRound) r.t.plugin.chests = false;  // the plug-in's answer shows the result itself
  if (r.Start(m.deal, CommandLineOf(m.line))) {
    if (!Reach(r, m)) {
      r.Fault("harness", "the moment was not reached");
    } else {
      r.holdReplies = true;
      r.Trace(std::string("moment: ") + m.name);
      World w = m.inside ? Inside(r, c) : Outside(r, c);
      if (!w.ended) r.CheckBoxesOnScreen(w.box != Box::kNone ? 1 : 0);
      if (w.box != Box::kNone && !w.ended) {
        r.Trace("the player answers the box the events left open");
        Apply(r, EventNamed("BoxAnswered"), w, true);
      }
      r.Recover();
      r.CheckTable();
      r.CheckSession(c.expect);
      r.NoBoxWithoutALogin();
      const size_t before = r.faults.size();
      r.Liveness();
      if (r.faults.size() == before) r.ContinueAfterHand();
    }
  }
  Report(r, c);
}

void PrintSummaryAtEnd(const std::string& title, std::vector<Case> (*cases)(LeftOut*)) {
  static bool added = false;
  if (!added)
    ::testing::UnitTest::GetInstance()->listeners().Append(new SummaryPrinter(title, cases));
  added = true;
}

}  // namespace app::testing
