#include "tournament/session_state.h"

#include "tournament/list_page.h"
#include "tournament/match_data.h"
#include "tournament/session_list.h"
#include "tournament/time_text.h"

namespace tournament {
namespace {

void Started(MatchContext& ctx, MatchInstance& m, const std::string& t) {
  State& st = ctx.st;
  AddSysMsg(ctx.log, t + "比赛开始了！");
  m.CLastFlg = false;
  m.champTime.clear();
  m.champTimeNum = 0;
  m.champPrize.clear();
  m.champNick.clear();
  if (m.Signed == 0) {
    m.StratTime.clear();
    m.StratTimeNum = 0;
    m.tick.reset();
    st.getCmd75_3 = 0;
    return;
  }
  m.CPstate = 1;
  ctx.view.ShowSortButton();
  m.lastStart.clear();
  m.lastStartNum = 0;
  m.lastPrize = PrizeTable(1);
  st.panel.sortMatchId = m.CId;
  m.ranking.clear();
  if (ctx.view.SortPanelVisible()) {
    st.rankRefreshTick.reset();
    ctx.view.ReadySortPanelForStart(m.StratTime);
  }
}

void Ended(MatchContext& ctx, MatchInstance& m, uint8_t state, const std::string& t) {
  State& st = ctx.st;
  m.Signed = 0;
  m.CPstate = 0;
  st.rankRefreshTick.reset();
  ctx.view.HideRefreshButton();
  m.CLastFlg = false;
  if (state == 2) {
    AddSysMsg(ctx.log, t + "比赛结束了！");
    ctx.view.ShowSortButton();
    st.panel.sortMatchId = m.CId;
    m.lastStart = m.StratTime;
    m.lastStartNum = m.StratTimeNum;
    m.lastCount = m.count;
    m.count = 0;
    m.StratTime.clear();
    m.StratTimeNum = 0;
    m.lastPrize = m.prizeTable;
  } else {
    m.count = 0;
    ctx.view.HideSortButton();
    if (ctx.view.SortPanelVisible()) ctx.view.HideSortPanel();
    m.lastStart.clear();
    m.lastStartNum = 0;
    m.ranking.clear();
  }
  if (!m.NextTime.empty()) {
    PromoteNextSession(m);
    ApplyPrizeMultiplier(st, m.CId, 0, std::nullopt);
  }
  if (ctx.view.SortPanelVisible()) ctx.view.SetSortTimeLeft(std::nullopt);
}

}  // namespace

void OnSessionState(MatchContext& ctx, const SessionState& rec) {
  State& st = ctx.st;
  if (!st.MatchFileDownloading && !st.MatchOpen) return;
  MatchInstance* m = FindCurMatch(st, rec.CId);
  const std::string t = TimeNumToStr(rec.start, -1);
  if (m && CurrentStartsAt(*m, rec.start)) {
    m->CPstate = rec.state;
    st.getCmd75_3 = rec.state;
    if (rec.state == 1) {
      Started(ctx, *m, t);
    } else if (rec.state == 2 || rec.state == 3) {
      Ended(ctx, *m, rec.state, t);
    }
  }
  AddSysMsg(ctx.log, rec.text);
  splitMatchInfo(st);
  RedrawOpenList(ctx);
}

}  // namespace tournament
