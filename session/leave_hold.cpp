#include "session/leave_hold.h"

namespace session {
namespace {
// No more can arrive than the ring holds.
constexpr size_t kMaxKept = 512;
}  // namespace

bool PassOrKeepLeave(LeaveHold& hold, bool HoldLeaveMsg, const Record& message) {
  if (!HoldLeaveMsg || message[kCmdOffset] != kCmdPlayerLeft) return true;
  if (hold.kept.size() >= kMaxKept) hold.kept.pop_front();
  hold.kept.push_back(message);
  return false;
}

bool TakeKeptLeave(LeaveHold& hold, bool HoldLeaveMsg, Record& message) {
  if (HoldLeaveMsg || hold.kept.empty()) return false;
  message = hold.kept.front();
  hold.kept.pop_front();
  return true;
}

}  // namespace session
