#pragma once
// The session list's pages: the match types resolved after a new match list, five entries a
// page, the paging arrows, the redraw of an open list, and the prize of a place.
#include <optional>
#include <string>
#include <string_view>

#include "tournament/match_context.h"

namespace tournament {

// What the panels put before a match name.
inline constexpr std::string_view kMatchNamePrefix = "摞对";

// Draws a page of the display list (a page beyond the list is pulled back to its last page,
// one below 1 becomes 1) and empties the detail view. The first call after a match list
// resolves every match's type first, all or none; false, with nothing drawn, when a type is
// unknown or there is no match, and false with an empty list when the display list is empty.
bool InitCurMatchShow(MatchContext& ctx, int page);

// The list shown for the first time: the display list rebuilt and page 1 drawn; then the list
// is ready and the tournament button shows. When page 1 cannot be drawn the tournament is off.
bool ShowMatchList(MatchContext& ctx);

// Redraws an open, non-empty list at its page, keeping the entry in the detail view when it is
// still listed; otherwise the detail view shows the page's first entry.
void RedrawOpenList(MatchContext& ctx);
// Redraws an open, non-empty list at its page; the detail view shows the entry of the page's
// first row, as that row stood before the redraw or after it.
enum class FirstRow { kBeforeRedraw, kAfterRedraw };
void RedrawOpenListAtFirstRow(MatchContext& ctx, FirstRow which);

// The arrows of the list: the next or previous page, its first entry in the detail view.
void ListNextPage(MatchContext& ctx);
void ListPreviousPage(MatchContext& ctx);

// The prize text of the first prize row whose rank label ("第" & rank & "名", the rank a whole
// number or a range a-b) takes in the place; nothing for a place of 0 or less or when no row
// does.
std::optional<std::string> PrizeForPlace(const PrizeTable& table, int place);

}  // namespace tournament
