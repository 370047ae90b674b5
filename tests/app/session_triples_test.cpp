// The session's events in threes: each moment with the sequences named for the waits and a
// sample of the others (TripleCases, tests/app/session_cases.cpp).
#include "tests/app/session_cases.h"

namespace app::testing {
namespace {

class SessionTriples : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { PrintSummaryAtEnd("Session triples", TripleCases); }
};

TEST_P(SessionTriples, TheSessionHolds) { RunCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Triples, SessionTriples, ::testing::ValuesIn(TripleCases()), CaseTestName);

}  // namespace
}  // namespace app::testing
