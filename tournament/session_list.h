#pragma once
// The server's matches: the match list (82), a match's next session (83), sign-up counts (87)
// and the champion of a finished session (89); and the display list built from them.
#include "tournament/match_context.h"
#include "tournament/records.h"

namespace tournament {

// Rebuilds the display list: each match's current session, then its finished session when a
// champion was announced, in the order of the match list.
void splitMatchInfo(State& st);

// The announced next session becomes the current one, with its signed state; the next-session
// fields are emptied, the session not running and no sign-up request outstanding.
void PromoteNextSession(MatchInstance& m);

void OnMatchList(MatchContext& ctx, const MatchList& list);
void OnNextSession(MatchContext& ctx, const NextSession& next);
void OnSignUpCount(MatchContext& ctx, const SignUpCount& rec);
void OnChampion(MatchContext& ctx, const Champion& rec);

}  // namespace tournament
