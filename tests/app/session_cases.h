#pragma once
// The session's events in sequences on the whole client: each case a moment and two or three
// events on a fresh client at a tournament table against the test server's game, whose records
// reach it as a TCP stream carries them (GameTable::segmented). The moment leaves work waiting (a
// ready due, results held for the props plug-in, a dialog open, the reconnection retrying with
// records queued) or is a wait or a box the events come inside (the props wait, the leave's wait,
// a relogin's wait, the proxy's connect, the login time-out's box, the proxy's box); the events
// meet it and each other. Then the replies held are given, a box left open is
// answered and the link comes back (TableRun::Recover), and the run is held to the session's
// checks (TableRun::CheckSession, and those each record meets), to the table's
// (TableRun::CheckTable), to a whole next hand (TableRun::Liveness) and to the start button
// after it (TableRun::ContinueAfterHand).
//
// What the outside world knows after each event (a World, tests/app/session_world.h) decides
// which sequences can occur at all: one is left out when the world forbids an event, by a named
// rule, and the run prints the rules with the sequences each left out. A failing case names each
// broken check; the run ends with the failing cases grouped by broken check.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/table_run.h"

namespace app::testing {

struct Moment;  // tests/app/session_world.h
struct Event;

struct Case {
  const Moment* moment;
  std::vector<const Event*> events;
  bool sameTick = false;  // the last event comes in the same tick as the one before
  TableRun::Expect expect = TableRun::Expect::kSeated;  // where the events leave the player
};

// The cases and, by rule, how many were left out (counted once per moment and event).
using LeftOut = std::map<std::string, int>;
// Each moment with every first and second event the world allows.
std::vector<Case> PairCases(LeftOut* leftOut = nullptr);
// Each moment with a sample of three events (the choice is told beside it).
std::vector<Case> TripleCases(LeftOut* leftOut = nullptr);

std::string CaseName(const Case& c);  // as the failures and the summary name it
std::string CaseId(const Case& c);    // as GoogleTest names it
std::string CaseTestName(const ::testing::TestParamInfo<Case>& info);
void PrintTo(const Case& c, std::ostream* os);

// One case on a fresh client; each broken check a failure of the running test.
void RunCase(const Case& c);

// At the end of the run: the cases, the rules with what each left out, and the failing cases by
// broken check. Added once per test program.
void PrintSummaryAtEnd(const std::string& title, std::vector<Case> (*cases)(LeftOut*));

}  // namespace app::testing
