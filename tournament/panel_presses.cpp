#include "tournament/panel_presses.h"

#include "tournament/list_page.h"
#include "tournament/match_data.h"
#include "tournament/ranking.h"

namespace tournament {
namespace {

// Holds a busy flag for the length of a press, however the press ends.
class Busy {
 public:
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
};

// The ranking request of a running session, noted for the refresh button's cooldown; the page
// shown is forgotten until the answer draws page 1.
void RequestRanking(MatchContext& ctx, const MatchInstance& m) {
  ctx.st.rankRefreshTick = ctx.clock.TickMs();
  ctx.st.panel.sortPage = 0;
  SendMatchRankRequest(ctx.out, m.CId);
}

}  // namespace

void MatchButtonPress(MatchContext& ctx) {
  State& st = ctx.st;
  if (st.matchPanelBusy) return;
  Busy busy(st.matchPanelBusy);
  if (ctx.view.ListPanelVisible()) {
    ctx.view.HideListPanel();
    return;
  }
  ctx.view.HideSortPanel();
  InitCurMatchShow(ctx, st.panel.listPage);
  ShowMatchDetail(ctx, st.panel.rowEntry[0]);
  ctx.view.ZoomShowListPanel();
}

void RowClick(MatchContext& ctx, int r) {
  if (r < 0 || r >= static_cast<int>(ctx.st.panel.rowEntry.size())) return;
  const int16_t index = ctx.st.panel.rowEntry[r];
  if (index < 1 || index > ctx.st.CurMatchShowNum()) return;
  if (!MatchTypeAt(ctx.st, ctx.st.CurMatchShow[index - 1].typeIndex)) return;
  ShowMatchDetail(ctx, index);
}

void SortButtonPress(MatchContext& ctx) {
  State& st = ctx.st;
  if (st.sortPanelBusy) return;
  Busy busy(st.sortPanelBusy);
  if (ctx.view.SortPanelVisible()) {
    ctx.view.HideSortPanel();
    return;
  }
  const int32_t id = st.panel.sortMatchId;
  MatchInstance* m = FindCurMatch(st, id);
  if (!m) return;
  const MatchTypeInfo* type = MatchTypeAt(st, m->typeIndex);
  SortPanelHead head{OwnRank(*m).gap, "比赛规则：" + (type ? type->rl : std::string()), ""};
  if (m->CPstate == 1) {
    if (!st.rankRefreshTick) RequestRanking(ctx, *m);
    ctx.view.WaitRefreshButton();
    head.start = m->StratTime;
  } else {
    st.rankRefreshTick.reset();
    ctx.view.HideRefreshButton();
    head.start = m->lastStart;
  }
  ctx.view.SetSortHead(head);
  if (ctx.view.ListPanelVisible()) ctx.view.HideListPanel();
  ctx.view.ZoomShowSortPanel();
  // Records may have replaced the sessions during the zoom: the session is looked up again.
  if (const MatchInstance* shown = FindCurMatch(st, id)) ShowSortPage(ctx, *shown, 1);
}

void RefreshClick(MatchContext& ctx) {
  const MatchInstance* m = FindCurMatch(ctx.st, ctx.st.panel.sortMatchId);
  if (!m || m->CPstate != 1) return;
  RequestRanking(ctx, *m);
  ctx.view.WaitRefreshButton();
}

}  // namespace tournament
