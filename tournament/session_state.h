#pragma once
// A session started, ended or ended quietly (75).
#include "tournament/match_context.h"
#include "tournament/records.h"

namespace tournament {

void OnSessionState(MatchContext& ctx, const SessionState& rec);

}  // namespace tournament
