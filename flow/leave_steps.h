#pragma once
// The order of leaving the table, for each way it is left; flow::Leaving runs the steps. A step
// with a condition looks at it as its turn comes.
#include <cstdint>
#include <span>


namespace flow {

enum class LeaveCause {
  kExitConfirmed,  // the player confirmed the exit dialog
  kOtherExitOk,    // the OK of the dialog saying that the game at this table is over
  kHall,           // the hall's leave (1024)
  kHallStatus,     // the hall's status query (771) with no hand running: answered once left
  kReset,          // the client reset on its own (the start button's armed restart, the login
                   // time-out's answer)
};

enum class LeaveAct {
  kSaveProps,           // the props plug-in writes the own props back; a short wait
  kTableLeft,           // met as a session event: nothing of the table goes on
  kLeaveTable,          // the leave record out, the main loop stopped
  kForgetPassedA,       // level A not passed
  kForgetReady,         // no ready sent at this table
  kResetClient,         // the client as at a fresh start, minimised behind the hall
  kClearHands,          // the seats' hands and the last hand's table cleared
  kIgnoreNextDeal,      // the next deal for this table is ignored
  kBackToHall,          // the hall restored; the program ends instead when the hall is gone
  kStopTableAnimation,  // the table's animation stopped
  kTellHallLeft,        // the hall told that the client has left (1024), once for each 771 owed
};

enum class LeaveWhen { kAlways, kConnected, kPropsActive, kAnimationPlays, kHallAwaits };

struct LeaveStep {
  LeaveAct act;
  LeaveWhen when = LeaveWhen::kAlways;
};

struct LeaveFacts {
  bool connected = false;       // the game socket, its login sent
  bool propsActive = false;     // the props plug-in runs (PropState above 0)
  bool animationPlays = false;  // the table's animation
  bool hallAwaits = false;      // a status query (771) waits for its answer
};

std::span<const LeaveStep> LeaveSteps(LeaveCause cause);
// Whether the cause owes the hall an answer once the client has left.
bool OwesHallAnswer(LeaveCause cause);
// How long the leave waits after a step before the next, the window's events running: the props a
// moment to be saved.
uint32_t WaitAfter(LeaveAct act);
// The step comes once a leave record sent on the socket has had its wait: every step after the
// table is left but the one that sends the record (which another leave may have sent before).
bool WaitsForRecord(LeaveAct act);
// How long a leave record has to go out before its socket closes (longer after an accepted
// relogin).
uint32_t RecordWaitMs(bool slowLeave);
bool LeaveStepRuns(LeaveWhen when, const LeaveFacts& now);

}  // namespace flow
