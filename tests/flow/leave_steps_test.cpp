// The order of leaving: each way of leaving, with the socket connected or not, the props
// plug-in running or not, the table's animation playing or not and a status query of the hall
// awaiting its answer or not -> the steps that run.
#include "flow/leave_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace flow {
namespace {

using enum LeaveAct;

std::vector<LeaveAct> Acts(LeaveCause cause, const LeaveFacts& facts) {
  std::vector<LeaveAct> acts;
  for (const LeaveStep& step : LeaveSteps(cause)) {
    if (LeaveStepRuns(step.when, facts)) acts.push_back(step.act);
  }
  return acts;
}

TEST(LeaveSteps, EachWayOfLeavingRunsItsStepsInOrder) {
  struct Case {
    const char* name;
    LeaveCause cause;
    LeaveFacts facts;  // connected, props active, animation plays, the hall awaits an answer
    std::vector<LeaveAct> acts;
  } cases[] = {
      {"exit dialog, all running", LeaveCause::kExitConfirmed, {true, true, true},
       {kSaveProps, kTableLeft, kLeaveTable, kForgetPassedA, kForgetReady, kResetClient,
        kClearHands, kIgnoreNextDeal, kBackToHall, kStopTableAnimation}},
      {"exit dialog replacing a status query's leave", LeaveCause::kExitConfirmed,
       {true, false, false, true},
       {kTableLeft, kLeaveTable, kForgetPassedA, kForgetReady, kResetClient, kTellHallLeft,
        kClearHands, kIgnoreNextDeal, kBackToHall}},
      {"exit dialog, offline", LeaveCause::kExitConfirmed, {false, false, false},
       {kTableLeft, kForgetPassedA, kForgetReady, kResetClient, kClearHands, kIgnoreNextDeal,
        kBackToHall}},
      {"exit dialog, no props", LeaveCause::kExitConfirmed, {true, false, false},
       {kTableLeft, kLeaveTable, kForgetPassedA, kForgetReady, kResetClient, kClearHands,
        kIgnoreNextDeal, kBackToHall}},
      {"game over, connected", LeaveCause::kOtherExitOk, {true, true, true},
       {kTableLeft, kForgetReady, kResetClient, kClearHands, kBackToHall}},
      {"hall, connected", LeaveCause::kHall, {true, true, true},
       {kTableLeft, kLeaveTable, kResetClient}},
      {"hall, offline", LeaveCause::kHall, {false, false, false}, {kTableLeft, kResetClient}},
      {"hall's status query, connected", LeaveCause::kHallStatus, {true, true, true, true},
       {kTableLeft, kLeaveTable, kResetClient, kTellHallLeft}},
      {"hall's status query, offline", LeaveCause::kHallStatus, {false, false, false, true},
       {kTableLeft, kResetClient, kTellHallLeft}},
      {"the client reset on its own", LeaveCause::kReset, {true, true, true},
       {kTableLeft, kResetClient}},
      {"the client reset on its own, a status query awaiting", LeaveCause::kReset,
       {true, true, true, true}, {kTableLeft, kResetClient, kTellHallLeft}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Acts(c.cause, c.facts), c.acts) << c.name;
  }
}

// Whatever the facts: the table is left (met as a session event) once, after the props are saved
// and before anything else; the client is reset once; the leave record goes out only on a
// connection and before the reset closes it; the hall gets the answers it awaits, after the
// reset; the way back to the hall comes after the reset.
TEST(LeaveSteps, TheResetFollowsTheLeaveRecordOnEveryWay) {
  for (LeaveCause cause : {LeaveCause::kExitConfirmed, LeaveCause::kOtherExitOk, LeaveCause::kHall,
                           LeaveCause::kHallStatus, LeaveCause::kReset}) {
    for (int bits = 0; bits < 16; ++bits) {
      const LeaveFacts facts{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
      SCOPED_TRACE(testing::Message() << static_cast<int>(cause) << " facts " << bits);
      const std::vector<LeaveAct> acts = Acts(cause, facts);
      const auto at = [&](LeaveAct a) { return std::find(acts.begin(), acts.end(), a); };
      EXPECT_EQ(std::count(acts.begin(), acts.end(), kResetClient), 1);
      EXPECT_EQ(std::count(acts.begin(), acts.end(), kTableLeft), 1);
      const auto left = at(kTableLeft);
      EXPECT_EQ(left - acts.begin(), at(kSaveProps) == acts.end() ? 0 : 1);
      if (at(kLeaveTable) != acts.end()) {
        EXPECT_TRUE(facts.connected);
        EXPECT_LT(at(kLeaveTable), at(kResetClient));
      }
      if (at(kSaveProps) != acts.end()) {
        EXPECT_LT(at(kSaveProps), at(kLeaveTable));
      }
      if (at(kBackToHall) != acts.end()) {
        EXPECT_GT(at(kBackToHall), at(kResetClient));
      }
      EXPECT_EQ(at(kTellHallLeft) != acts.end(), facts.hallAwaits);
      if (facts.hallAwaits) {
        EXPECT_GT(at(kTellHallLeft), at(kResetClient));
      }
    }
  }
}

// The props' saving waits after it; every step after the table is left but the leave record's
// own waits until a leave record on the socket has had its wait.
TEST(LeaveSteps, TheWaitsOfTheSaveAndOfTheLeaveRecord) {
  for (int a = 0; a <= static_cast<int>(kTellHallLeft); ++a) {
    const LeaveAct act = static_cast<LeaveAct>(a);
    EXPECT_EQ(WaitAfter(act), act == kSaveProps ? 250u : 0u) << a;
    EXPECT_EQ(WaitsForRecord(act), act != kSaveProps && act != kTableLeft && act != kLeaveTable)
        << a;
  }
  EXPECT_EQ(RecordWaitMs(false), 400u);
  EXPECT_EQ(RecordWaitMs(true), 800u);
}

}  // namespace
}  // namespace flow
