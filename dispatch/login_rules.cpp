/*
 * Turns the login and relogin results into outcome values that the caller acts on, without side
 * effects.
 */
#include "dispatch/login_rules.h"

namespace dispatch {

LoginOutcome DecideLoginReply(const LoginReply& reply, bool autoTurn) {
  LoginOutcome out;
  switch (reply.result) {
    case 1:
      out.accepted = true;
      // Automatic play overrides the server's time: 20 seconds in the reply still gives 2.
      out.turnSeconds = autoTurn ? 2 : reply.turnSeconds;
      if (!reply.adPageUrl.empty()) out.shufflePageUrl = reply.adPageUrl + kShufflePageSuffix;
      break;
    case 2:
      out.refusal = kStartFailedText;
      break;
    default:
      out.refusal = kRefusedText;
      break;
  }
  return out;
}

ReloginOutcome DecideReloginResult(uint8_t result, int16_t PropState, bool minimised) {
  // Only 1 is success; the other results are refusals.
  if (result == 1) return {true, false, false};
  return {false, PropState > 0, !minimised};
}

}  // namespace dispatch
