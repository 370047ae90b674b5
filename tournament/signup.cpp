#include "tournament/signup.h"

#include "tournament/list_page.h"
#include "tournament/match_data.h"
#include "tournament/session_list.h"
#include "tournament/time_text.h"

namespace tournament {
namespace {

// The match of a sign-up record; nullptr when there is none. A record while the list is not
// ready turns the tournament off.
MatchInstance* SignUpMatch(MatchContext& ctx, int32_t CId) {
  if (!ctx.st.MatchOpen || !ctx.st.MatchUIReady) {
    MatchSwitchOff(ctx);
    return nullptr;
  }
  return FindCurMatch(ctx.st, CId);
}

// Shows the entry in the detail view again after a sign-up change, so that its state and count
// are current and its sign-up button is free. When the change moved the session of that match
// to another start, the match's current session is shown.
void RefreshShownEntry(MatchContext& ctx, int32_t CId) {
  int16_t k = FindShownEntry(ctx);
  const std::optional<ShownEntry> shown = ctx.st.panel.shown;
  if (k == 0 && shown && shown->CId == CId && ctx.view.ListPanelVisible()) {
    for (int16_t i = 1; i <= ctx.st.CurMatchShowNum() && k == 0; ++i) {
      const MatchInstance& e = ctx.st.CurMatchShow[i - 1];
      if (!e.CLastFlg && e.CId == CId) k = i;
    }
  }
  if (k > 0) ShowMatchDetail(ctx, k);
}

}  // namespace

void OnSignUpReply(MatchContext& ctx, const SignUpReply& rec) {
  State& st = ctx.st;
  MatchInstance* m = SignUpMatch(ctx, rec.CId);
  if (!m) return;
  const std::string t = TimeNumToStr(rec.start, -1);
  if (rec.signedUp == 1) {
    const uint32_t now = ctx.clock.TickMs();
    bool changed = true;
    if (CurrentStartsAt(*m, rec.start)) {
      // the current session
    } else if (NextStartsAt(*m, rec.start)) {
      PromoteNextSession(*m);
    } else if (!m->StratTime.empty() && SecondsBetween(m->StratTimeNum, rec.start) > 0) {
      m->StratTime = t;
      m->StratTimeNum = rec.start;
      m->CPstate = 0;
    } else {
      changed = false;
    }
    if (changed) {
      m->Signed = 1;
      m->count = rec.count;
      m->tick = now;
      ApplyPrizeMultiplier(st, rec.CId, rec.multiplier, rec.start);
    }
  }
  splitMatchInfo(st);
  RefreshShownEntry(ctx, rec.CId);
  AddSysMsg(ctx.log, "报名(" + t + ")：" + rec.text);
}

void OnSignUpWithdrawn(MatchContext& ctx, const SignUpWithdrawn& rec) {
  State& st = ctx.st;
  MatchInstance* m = SignUpMatch(ctx, rec.CId);
  if (!m) return;
  if (rec.withdrawn == 1) {
    if (CurrentStartsAt(*m, rec.start)) {
      m->Signed = 0;
      m->tick = ctx.clock.TickMs();
    } else if (NextStartsAt(*m, rec.start)) {
      m->nextSigned = 0;
    }
    splitMatchInfo(st);
    RefreshShownEntry(ctx, rec.CId);
  }
  AddSysMsg(ctx.log, rec.text);
}

void OnOwnSignUps(MatchContext& ctx, const OwnSignUps& rec) {
  State& st = ctx.st;
  if (!st.MatchFileDownloading && !st.MatchOpen) return;
  if (st.Md5_Server.empty() || st.MatchDownloadUrl.empty()) {
    MatchSwitchOff(ctx);
    return;
  }
  st.MatchListReceived = true;
  const uint32_t now = ctx.clock.TickMs();
  for (const OwnSignUp& row : rec.rows) {
    MatchInstance* m = FindCurMatch(st, row.CId);
    if (!m) continue;
    const std::string t = TimeNumToStr(row.start, -1);
    if (!CurrentStartsAt(*m, row.start)) {
      if (!m->StratTime.empty() && SecondsBetween(m->StratTimeNum, row.start) >= 0) {
        // A later session: the next one, signed up.
        m->NextTime = t;
        m->NextTimeNum = row.start;
        m->nextDuration = m->duration;
        m->nextDurationText = m->durationText;
        m->nextSigned = 1;
        continue;
      }
      if (!m->StratTime.empty()) {
        // An earlier session pushes the current one, with its signed state, into the next slot.
        m->NextTime = m->StratTime;
        m->NextTimeNum = m->StratTimeNum;
        m->nextDuration = m->duration;
        m->nextDurationText = m->durationText;
        m->nextSigned = m->Signed;
      }
      m->StratTime = t;
      m->StratTimeNum = row.start;
    }
    m->Signed = 1;
    m->tick = now;
    m->CPstate = row.state == 2 ? 1 : 0;
    if (m->CPstate == 1 && !ctx.view.SortButtonVisible()) {
      ctx.view.ShowSortButton();
      st.panel.sortMatchId = row.CId;
    }
  }
  if (st.MatchFileDownloading || !st.MatchConfigLoaded) return;  // the download's end shows it
  ShowMatchList(ctx);
}

void SignUpClick(MatchContext& ctx) {
  const std::optional<ShownEntry> shown = ctx.st.panel.shown;
  if (!shown || FindCurrentEntry(ctx.st, *shown) == 0) return;
  ctx.view.PressSignButton();
  SendMatchSignUp(ctx.out, shown->CId);
}

}  // namespace tournament
