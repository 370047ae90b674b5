/*
 * Sorts arriving records into those to dispatch now and those to keep behind a player-left record,
 * and decides when the keeping must end. The functions hold no state of their own: the caller
 * passes the same LeaveHold to each, with its own HoldLeaveMsg flag.
 */
#include "session/leave_hold.h"

namespace session {
namespace {
constexpr size_t kSeatStateKindOffset = 15;  // 0: the table starts
}  // namespace

bool PassesHeldLeave(uint8_t cmd) {
  switch (cmd) {
    case kCmdHandResult:
    case kCmdLogin:
    case kCmdChat:
    case kCmdKick:
    case kCmdReloginResult:
    case kCmdPluginFirst:
    case kCmdPlugin:
    case kCmdChest:
      return true;
    default:
      return cmd >= 72 && cmd <= 99 && cmd != kCmdNotice;
  }
}

bool LeaveHoldOver(const LeaveHold& hold, const Record* message, uint32_t nowMs) {
  if (hold.kept.empty()) return false;
  // Tested before the message, so the limit also works with a null one. Unsigned subtraction
  // survives the clock's wrap: kept at 4294966296 and asked at 29000, the difference is 30000 and
  // the hold ends.
  if (nowMs - hold.keptSinceMs >= kLeaveHoldLimitMs) return true;
  if (!message) return false;
  const uint8_t cmd = (*message)[kCmdOffset];
  return cmd == kCmdDeal || (cmd == kCmdSeatState && (*message)[kSeatStateKindOffset] == 0);
}

Arrival PassOrKeepLeave(LeaveHold& hold, bool HoldLeaveMsg, const Record& message, uint32_t nowMs) {
  const uint8_t cmd = message[kCmdOffset];
  // Only a player-left record can start the keeping. Once one is kept, later records queue behind
  // it even if HoldLeaveMsg is already false, until the queue is empty.
  const bool keep =
      (HoldLeaveMsg && cmd == kCmdPlayerLeft) || (!hold.kept.empty() && !PassesHeldLeave(cmd));
  if (!keep) return Arrival::kDispatch;
  if (hold.kept.size() >= kMaxKept) return Arrival::kTooMany;
  // Set by the first record only, so later ones do not extend the limit.
  if (hold.kept.empty()) hold.keptSinceMs = nowMs;
  hold.kept.push_back(message);
  return Arrival::kKept;
}

// Hands out one record per call and leaves `message` untouched when it returns false.
bool TakeKeptLeave(LeaveHold& hold, bool HoldLeaveMsg, Record& message) {
  if (HoldLeaveMsg || hold.kept.empty()) return false;
  message = hold.kept.front();
  hold.kept.pop_front();
  return true;
}

}  // namespace session
