#include "session/leave_hold.h"

namespace session {
namespace {
// No more can arrive than the ring holds; past that a record is dispatched rather than lost.
constexpr size_t kMaxKept = 512;
constexpr uint8_t kCmdNotice = 88;
}  // namespace

bool PassesHeldLeave(uint8_t cmd) {
  switch (cmd) {
    case 9:
    case kCmdLogin:
    case kCmdChat:
    case 22:
    case kCmdReloginResult:
    case 44:
    case 45:
    case 46:
      return true;
    default:
      return cmd >= 72 && cmd <= 99 && cmd != kCmdNotice;
  }
}

bool PassOrKeepLeave(LeaveHold& hold, bool HoldLeaveMsg, const Record& message) {
  const uint8_t cmd = message[kCmdOffset];
  const bool keep =
      (HoldLeaveMsg && cmd == kCmdPlayerLeft) || (!hold.kept.empty() && !PassesHeldLeave(cmd));
  if (!keep || hold.kept.size() >= kMaxKept) return true;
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
