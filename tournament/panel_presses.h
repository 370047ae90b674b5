#pragma once
// The presses on the tournament's buttons and panels that decide something: the tournament
// button, a list row, the ranking button and the ranking's refresh button.
#include "tournament/match_context.h"

namespace tournament {

// Closes an open tournament panel; otherwise hides the ranking panel, redraws the list at its
// page with the page's first entry in the detail view, and opens the panel. A press while a
// press runs is ignored.
void MatchButtonPress(MatchContext& ctx);

// Shows row r's current-session entry (0..4) in the detail view; an empty row does nothing.
void RowClick(MatchContext& ctx, int r);

// Closes an open ranking panel; otherwise opens it on the ranked session with its first page,
// asking the server for the ranking of a running session unless the refresh button cools down.
// A press while a press runs is ignored.
void SortButtonPress(MatchContext& ctx);

// Asks the server again for the ranking of the running session shown; the button waits.
void RefreshClick(MatchContext& ctx);

}  // namespace tournament
