#include "flow/leave_steps.h"

namespace flow {
namespace {

using enum LeaveAct;

// The props are saved while the player still sits at the table, which is left once they are;
// the leave record goes out, and the steps after it wait until it has had its wait (the reset
// closes the socket). Every leave answers the status queries it owes once the client has left (a
// 771 whose leave another leave replaced).
constexpr LeaveStep kExitConfirmed[] = {
    {kSaveProps, LeaveWhen::kPropsActive},
    {kTableLeft},
    {kLeaveTable, LeaveWhen::kConnected},
    {kForgetPassedA},
    {kForgetReady},
    {kResetClient},
    {kTellHallLeft, LeaveWhen::kHallAwaits},
    {kClearHands},
    {kIgnoreNextDeal},
    {kBackToHall},
    {kStopTableAnimation, LeaveWhen::kAnimationPlays},
};

// The server has ended the game here: no leave record.
constexpr LeaveStep kOtherExitOk[] = {
    {kTableLeft},
    {kForgetReady},
    {kResetClient},
    {kTellHallLeft, LeaveWhen::kHallAwaits},
    {kClearHands},
    {kBackToHall},
};

// The hall asked, and brings itself to the front; a status query is answered at the end.
constexpr LeaveStep kHall[] = {
    {kTableLeft},
    {kLeaveTable, LeaveWhen::kConnected},
    {kResetClient},
    {kTellHallLeft, LeaveWhen::kHallAwaits},
};

constexpr LeaveStep kReset[] = {
    {kTableLeft},
    {kResetClient},
    {kTellHallLeft, LeaveWhen::kHallAwaits},
};

constexpr uint32_t kPropsWaitMs = 250;
constexpr uint32_t kLeaveWaitMs = 400;
constexpr uint32_t kSlowLeaveWaitMs = 800;

}  // namespace

std::span<const LeaveStep> LeaveSteps(LeaveCause cause) {
  switch (cause) {
    case LeaveCause::kExitConfirmed:
      return kExitConfirmed;
    case LeaveCause::kOtherExitOk:
      return kOtherExitOk;
    case LeaveCause::kHall:
    case LeaveCause::kHallStatus:
      return kHall;
    case LeaveCause::kReset:
      return kReset;
  }
  return {};
}

bool OwesHallAnswer(LeaveCause cause) { return cause == LeaveCause::kHallStatus; }

uint32_t WaitAfter(LeaveAct act) { return act == kSaveProps ? kPropsWaitMs : 0; }

bool WaitsForRecord(LeaveAct act) {
  return act != kSaveProps && act != kTableLeft && act != kLeaveTable;
}

uint32_t RecordWaitMs(bool slowLeave) { return slowLeave ? kSlowLeaveWaitMs : kLeaveWaitMs; }

bool LeaveStepRuns(LeaveWhen when, const LeaveFacts& now) {
  switch (when) {
    case LeaveWhen::kAlways:
      return true;
    case LeaveWhen::kConnected:
      return now.connected;
    case LeaveWhen::kPropsActive:
      return now.propsActive;
    case LeaveWhen::kAnimationPlays:
      return now.animationPlays;
    case LeaveWhen::kHallAwaits:
      return now.hallAwaits;
  }
  return false;
}

}  // namespace flow
