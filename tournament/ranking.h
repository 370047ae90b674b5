#pragma once
// The player's live and final rank (77, 78) and the rankings of sessions (79): what they store,
// the own rank labels, and the ranking's pages of ten rows.
#include <string>
#include <vector>

#include "tournament/match_context.h"
#include "tournament/records.h"

namespace tournament {

void OnLiveRank(MatchContext& ctx, const RankRecord& rec);
void OnFinalRank(MatchContext& ctx, const RankRecord& rec);
void OnRankingPage(MatchContext& ctx, const RankingPage& rec);

// The page of the ranking that starts at startRank; a start that is not the first rank of a
// page, or lies at or beyond the last rank, gives the last page. Rows in the rank colours.
SortPage DrawSortList(const State& st, const std::vector<NameNum>& ranking, int32_t startRank);

// Draws the page of the session's ranking from startRank on the ranking panel with its
// arrows, and keeps the page shown and the page count.
void ShowSortPage(MatchContext& ctx, const MatchInstance& m, int32_t startRank);

// The arrows of the ranking panel: the next or previous page of the shown ranking.
void SortNextPage(MatchContext& ctx);
void SortPreviousPage(MatchContext& ctx);

// The own place ("3/120", or "无排名"), score and gap to the leader of a session.
OwnRankLabels OwnRank(const MatchInstance& m);

// A score as the shortest decimal text: 12, 12.5.
std::string ScoreText(double score);

}  // namespace tournament
