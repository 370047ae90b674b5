/*
 * Maps a hall message and three facts to a decision without side effects; HallMessages carries it
 * out.
 */
#include "flow/hall_decision.h"

#include "session/transport.h"

namespace flow {

HallDecision DecideHallMessage(int msg, bool inGame, bool disconnectFlag, bool hallPresent) {
  HallDecision d;
  switch (msg) {
    case kHallInHand:
      d.handled = true;
      if (hallPresent) d.reply = inGame ? kHallInHand : kHallLeave;
      break;
    case session::kHallStatus:
      d.handled = true;
      if (!hallPresent) break;  // neither leaves nor resets
      // disconnectFlag outranks inGame: with both set the reply is 1126, and the client does not
      // leave.
      if (disconnectFlag) {
        d.reply = kHallOnline;
      } else if (inGame) {
        d.reply = kHallInHand;
      } else {
        d.leaveAndReset = true;
        // With a reply set as well, the caller answers only after the leave.
        d.reply = kHallLeave;
      }
      break;
    case kHallLeave:
      d.handled = true;
      d.leaveAndReset = true;  // not answered
      break;
    case session::kHallConnect:
      d.handled = true;
      d.reconnect = true;
      break;
    default:
      break;
  }
  return d;
}

}  // namespace flow
