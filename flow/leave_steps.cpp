#include "flow/leave_steps.h"

namespace flow {
namespace {

using enum LeaveAct;

// The props are saved while the player still sits at the table, which is left once they are;
// the leave record goes out before the reset closes the socket.
constexpr LeaveStep kExitConfirmed[] = {
    {kSaveProps, LeaveWhen::kPropsActive},
    {kTableLeft},
    {kLeaveTable, LeaveWhen::kConnected},
    {kForgetPassedA},
    {kForgetReady},
    {kResetClient},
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
    {kClearHands},
    {kBackToHall},
};

// The hall asked, and brings itself to the front.
constexpr LeaveStep kHall[] = {
    {kTableLeft},
    {kLeaveTable, LeaveWhen::kConnected},
    {kResetClient},
};

// The hall asked whether the client is at a table; it is told once the client has left.
constexpr LeaveStep kHallStatus[] = {
    {kTableLeft},
    {kLeaveTable, LeaveWhen::kConnected},
    {kResetClient},
    {kTellHallLeft},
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
      return kHall;
    case LeaveCause::kHallStatus:
      return kHallStatus;
  }
  return {};
}

uint32_t WaitAfter(LeaveAct act, bool slowLeave) {
  switch (act) {
    case kSaveProps:
      return kPropsWaitMs;
    case kLeaveTable:
      return slowLeave ? kSlowLeaveWaitMs : kLeaveWaitMs;
    default:
      return 0;
  }
}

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
  }
  return false;
}

}  // namespace flow
