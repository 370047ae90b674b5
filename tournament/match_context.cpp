/*
 * Holds the steps several handlers share: turning the tournament off, and tracking which entry the
 * detail view shows. That entry is remembered by match and start time and turned back into an
 * index when needed.
 */
#include "tournament/match_context.h"

#include "tournament/match_data.h"

namespace tournament {

void MatchSwitchOff(MatchContext& ctx) {
  State& st = ctx.st;
  st.MatchOpen = st.MatchUIReady = st.MatchFileDownloading = false;
  // An id of 0 means no download is running, so there is nothing to cancel.
  if (ctx.configTransfer != 0) ctx.http.Cancel(ctx.configTransfer);
  ctx.configTransfer = 0;
  ctx.view.HideMatchButtons();
}

int16_t FindCurrentEntry(const State& st, const ShownEntry& entry) {
  for (int16_t i = 1; i <= st.CurMatchShowNum(); ++i) {
    const MatchInstance& e = st.CurMatchShow[i - 1];
    if (!e.CLastFlg && e.CId == entry.CId && CurrentStartsAt(e, entry.start)) return i;
  }
  return 0;
}

int16_t FindShownEntry(MatchContext& ctx) {
  // Tested first, so the optional is never read while empty.
  if (!ctx.view.ListPanelVisible() || !ctx.st.panel.shown) return 0;
  return FindCurrentEntry(ctx.st, *ctx.st.panel.shown);
}

void ShowMatchDetail(MatchContext& ctx, int index) {
  State& st = ctx.st;
  const bool inList = index >= 1 && index <= st.CurMatchShowNum();
  const MatchInstance* e = inList ? &st.CurMatchShow[index - 1] : nullptr;
  if (!e || !MatchTypeAt(st, e->typeIndex) || e->CLastFlg || e->StratTime.empty()) {
    st.panel.shown.reset();
    ctx.view.ShowMatchDetail(0);
    return;
  }
  // An index would point at another entry once the list is rebuilt; match and start still identify
  // this one.
  st.panel.shown = ShownEntry{e->CId, e->StratTimeNum};
  ctx.view.ShowMatchDetail(static_cast<int16_t>(index));
}

}  // namespace tournament
