#include "tournament/session_list.h"

#include "tournament/list_page.h"
#include "tournament/match_data.h"
#include "tournament/time_text.h"

namespace tournament {

void splitMatchInfo(State& st) {
  st.CurMatchShow.clear();
  for (const MatchInstance& m : st.CurMatch) {
    if (!m.StratTime.empty()) {
      st.CurMatchShow.push_back(m);
      st.CurMatchShow.back().CLastFlg = false;
    }
    if (!m.champTime.empty() && m.CLastFlg) {
      MatchInstance last = m;
      last.StratTime = m.champTime;
      last.StratTimeNum = m.champTimeNum;
      last.CLastFlg = true;
      last.Signed = 0;
      last.CPstate = 0;
      last.count = 0;
      st.CurMatchShow.push_back(std::move(last));
    }
  }
}

void PromoteNextSession(MatchInstance& m) {
  m.StratTime = m.NextTime;
  m.StratTimeNum = m.NextTimeNum;
  m.duration = m.nextDuration;
  m.durationText = m.nextDurationText;
  m.NextTime.clear();
  m.NextTimeNum = 0;
  m.nextDurationText.clear();
  m.nextDuration = 0;
  m.Signed = m.nextSigned;
  m.nextSigned = 0;
  m.CPstate = 0;
  m.tick.reset();
}

void OnMatchList(MatchContext& ctx, const MatchList& list) {
  State& st = ctx.st;
  if (list.n == 0 || st.Md5_Server.empty() || st.MatchDownloadUrl.empty() ||
      !(st.MatchOpen || st.MatchFileDownloading)) {
    MatchSwitchOff(ctx);
    return;
  }
  st.CurMatch.assign(list.rows.size(), MatchInstance{});
  for (size_t k = 0; k < list.rows.size(); ++k) {
    const MatchListRow& row = list.rows[k];
    MatchInstance& m = st.CurMatch[k];
    m.CId = row.CId;
    if (row.start) {
      m.StratTime = TimeNumToStr(*row.start, -1);
      m.StratTimeNum = *row.start;
    }
    m.duration = row.duration;
    m.durationText = TimeNumToStr(row.duration, 0);
    m.multiplier = row.multiplier;
  }
}

void OnNextSession(MatchContext& ctx, const NextSession& next) {
  State& st = ctx.st;
  if (!st.MatchOpen && !st.MatchFileDownloading) {
    MatchSwitchOff(ctx);
    return;
  }
  MatchInstance* m = FindCurMatch(st, next.CId);
  if (!m) return;
  const std::string nextText = next.start ? TimeNumToStr(*next.start, -1) : std::string();
  const int32_t nextNum = next.start.value_or(0);
  if (nextText != m->NextTime || nextNum != m->NextTimeNum) m->nextSigned = 0;  // another session
  m->NextTime = nextText;
  m->NextTimeNum = nextNum;
  m->nextDuration = next.nextDuration;
  m->nextDurationText = TimeNumToStr(next.nextDuration, 0);
  // A session that has just started keeps its place; the announcement waits for the next 83.
  if (st.getCmd75_3 != 1) {
    PromoteNextSession(*m);
    m->count = 0;
    ApplyPrizeMultiplier(st, m->CId, 0, std::nullopt);
  }
  st.getCmd75_3 = 0;
  splitMatchInfo(st);
  RedrawOpenList(ctx);
}

void OnSignUpCount(MatchContext& ctx, const SignUpCount& rec) {
  State& st = ctx.st;
  if (MatchInstance* m = FindCurMatch(st, rec.CId)) {
    if (CurrentStartsAt(*m, rec.start)) {
      m->count = rec.count;
      ApplyPrizeMultiplier(st, rec.CId, rec.factor, rec.start);
    } else {
      m->nextCount = rec.count;
    }
  }
  splitMatchInfo(st);
  RedrawOpenListAtFirstRow(ctx, FirstRow::kBeforeRedraw);
}

void OnChampion(MatchContext& ctx, const Champion& rec) {
  State& st = ctx.st;
  MatchInstance* m = FindCurMatch(st, rec.CId);
  if (!m) return;
  m->champTime = TimeNumToStr(rec.start, -1);
  m->champTimeNum = rec.start;
  m->champNick = rec.champNick;
  m->champPrize = rec.champPrize;
  m->CLastFlg = true;
  AddSysMsg(ctx.log, "冠军(" + m->champTime + ")：" + m->champNick);
  AddSysMsg(ctx.log, "冠军奖励：" + m->champPrize);
  AddSysMsg(ctx.log, "下一场比赛开始接受报名!");
  ctx.view.AddMarquee(m->champTime + "的比赛已经结束，玩家" + m->champNick + "夺得了冠军，获得了" +
                      m->champPrize + "奖励！");
  if (!m->lastStart.empty() && m->lastStartNum == m->champTimeNum && !m->StratTime.empty()) {
    ctx.view.AddMarquee(m->StratTime + "的比赛开始接受报名，请大家点击左上按钮参与报名！");
  }
  splitMatchInfo(st);
  RedrawOpenListAtFirstRow(ctx, FirstRow::kAfterRedraw);
}

}  // namespace tournament
