// The session's events in pairs: each moment with every first and second event the world
// allows (tests/app/session_cases.h).
#include "tests/app/session_cases.h"

namespace app::testing {
namespace {

class SessionPairs : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { PrintSummaryAtEnd("Session pairs", PairCases); }
};

TEST_P(SessionPairs, TheSessionHolds) { RunCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pairs, SessionPairs, ::testing::ValuesIn(PairCases()), CaseTestName);

}  // namespace
}  // namespace app::testing
