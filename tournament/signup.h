#pragma once
// The player's sign-ups: the server's reply to a sign-up (72), a withdrawn sign-up (73), the
// list of the player's own sign-ups (74), and the sign-up button.
#include "tournament/match_context.h"
#include "tournament/records.h"

namespace tournament {

void OnSignUpReply(MatchContext& ctx, const SignUpReply& rec);
void OnSignUpWithdrawn(MatchContext& ctx, const SignUpWithdrawn& rec);
void OnOwnSignUps(MatchContext& ctx, const OwnSignUps& rec);

// The sign-up button: signs up for the match of the entry in the detail view and leaves the
// button pressed until the detail view is shown again.
void SignUpClick(MatchContext& ctx);

}  // namespace tournament
