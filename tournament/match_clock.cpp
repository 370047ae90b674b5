/*
 * Keeps a local copy of the server's time and refreshes what depends on it. OnServerTime sets the
 * time and its tick references; refreshLeftTime then advances it by whole seconds and, in one
 * pass, handles the refresh button, automatic sign-up, the match bar, the button captions and
 * whichever panel is open. MsUntilClockPass decides both whether a pass is due and how long the
 * main loop may wait. SecondsLeft is the shared rule behind the row countdowns, so a first draw
 * and a later refresh agree.
 */
#include "tournament/match_clock.h"

#include <algorithm>

#include "tournament/list_page.h"
#include "tournament/match_data.h"
#include "tournament/ranking.h"
#include "tournament/time_text.h"
#include "uikit/gbk.h"

namespace tournament {
namespace {

// These spans are compared during passes about a second apart, so each takes effect at the first
// pass after it has run out, not at the exact millisecond.
constexpr uint32_t kRefreshCooldownMs = 15500;
constexpr uint32_t kCaptionTurnMs = 14500;
constexpr uint32_t kTimeRequestEveryMs = 180000;
constexpr uint32_t kTimeRequestExpiresMs = 30000;

// Whole minutes, rounded up, of at least one second.
std::string MinutesUp(int64_t seconds) {
  // 61 seconds give 120 / 60 = 2 minutes, 60 give 1, and zero or a negative value also gives 1.
  return std::to_string((std::max<int64_t>(seconds, 1) + 59) / 60);
}

// The first characters of a UTF-8 text.
std::string FirstChars(std::string_view text, size_t n) {
  // Steps by whole characters, so the cut never splits a multi-byte one; a shorter text is
  // returned whole.
  size_t at = 0;
  for (size_t i = 0; i < n && at < text.size(); ++i) at += uikit::Utf8CharLength(text.substr(at));
  return std::string(text.substr(0, at));
}

// The caption sets of the tournament button: while the player plays (five captions), while he
// is signed up for a coming session (four), else the featured match (three, built once).
// True when the set was rebuilt as another set.
bool UpdateCaptions(State& st) {
  // The first match in list order wins. The search for any signed match runs only after the one
  // for a running match has failed.
  const auto find = [&](bool running) -> const MatchInstance* {
    for (const MatchInstance& m : st.CurMatch) {
      if (m.Signed == 1 && (!running || m.CPstate == 1)) return &m;
    }
    return nullptr;
  };
  std::vector<std::string>& set = st.matchBtnCaptions;
  // The sets have 5, 4 and 3 captions, so the size alone tells which one is in place. A new set
  // must keep a size of its own.
  const size_t before = set.size();
  const std::string featured = std::string(kMatchNamePrefix) + st.featuredMatchName;
  if (const MatchInstance* m = find(true)) {
    // With a length of 3600 and a start 1000 seconds ago, 2600 seconds remain, shown as 44
    // minutes.
    const int64_t span = SecondsBetween(m->StratTimeNum, st.ServerTime);
    set = {featured, ScoreText(m->score) + "积分",
           m->Place != 0 ? "第" + std::to_string(m->Place) + "名" : "无排名",
           "剩" + MinutesUp(m->duration - span) + "分结束", "点击查看排名"};
  } else if (const MatchInstance* m = find(false)) {
    set = {featured, std::to_string(m->count) + "人已报名",
           "剩" + MinutesUp(SecondsBetween(st.ServerTime, m->StratTimeNum)) + "分开始",
           "点击查看详细"};
  } else if (before != 3) {
    std::string prize = "奖励丰富";
    if (!st.AllMatch.empty() && !st.AllMatch[0].prizeTable.empty()) {
      const std::string& text = st.AllMatch[0].prizeTable[0].prizeText;
      if (text.find_first_not_of(" \t") != std::string::npos) prize = FirstChars(text, 5) + "...";
    }
    set = {featured, prize, "点击报名"};
    st.matchBtnCaptionIndex = 0;
    return true;
  }
  // Same size means the same set with fresh numbers, so the rotation goes on from its place
  // instead of starting again.
  if (set.size() == before) return false;
  st.matchBtnCaptionIndex = 0;
  return true;
}

void RotateCaption(MatchContext& ctx, uint32_t now, bool rebuilt) {
  State& st = ctx.st;
  // A rebuilt set is shown at once; otherwise the button would keep a caption of the old set until
  // the turn is due.
  if (!rebuilt && now - st.captionTick < kCaptionTurnMs) return;
  st.captionTick = now;
  const std::vector<std::string>& set = st.matchBtnCaptions;
  if (set.size() < 3) return;
  const size_t k = st.matchBtnCaptionIndex % set.size();
  ctx.view.SetMatchButtonCaption(set[k]);
  st.matchBtnCaptionIndex = (k + 1) % set.size();
}

// The time left of the session whose ranking is shown.
void RankingTimeLeft(MatchContext& ctx) {
  State& st = ctx.st;
  MatchInstance* m = FindCurMatch(st, st.panel.sortMatchId);
  if (!m) return;
  // No current session, but a finished one: the time left is cleared, as there is nothing to count
  // down.
  if (m->StratTime.empty() && !m->lastStart.empty() && m->CLastFlg) {
    ctx.view.SetSortTimeLeft(std::nullopt);
    return;
  }
  if (m->StratTime.empty() || m->CPstate != 1) return;
  const int64_t span = SecondsBetween(m->StratTimeNum, st.ServerTime);
  if (span < 0 || span > m->duration) {
    ctx.view.SetSortTimeLeft(std::nullopt);
    return;
  }
  // At the last moment span equals the length and the difference is 0; the lower bound shows 1
  // second instead.
  m->secondsLeft = static_cast<int32_t>(std::max<int64_t>(m->duration - span, 1));
  ctx.view.SetSortTimeLeft("还有" + TimeNumToStr(m->secondsLeft, 0));
}

// The rows of the list page shown, and the countdown of the entry in the detail view. False
// when no page with entries is shown.
bool ListCountdowns(MatchContext& ctx) {
  State& st = ctx.st;
  const int page = st.panel.listPage;
  // Page 0 is what InitCurMatchShow stores for an empty list.
  if (page < 1) return false;
  const int first = (page - 1) * 5 + 1;
  if (first > st.CurMatchShowNum()) return false;
  for (int r = 0; r < 5 && first + r <= st.CurMatchShowNum(); ++r) {
    MatchInstance& e = st.CurMatchShow[first + r - 1];
    if (e.StratTime.empty() || !st.panel.rowShown[r] || e.CLastFlg) {
      ctx.view.SetRowCountdown(r, "已结束", "");
      continue;
    }
    const RowCountdown texts = CountdownOf(st, e);
    ctx.view.SetRowCountdown(r, texts.left, texts.num);
    // CountdownOf has just renewed secondsLeft, so the detail view and the row show the same
    // value. Match and start are both compared, since a match can have sessions at different
    // times.
    if (e.CPstate == 1 && st.panel.shown == ShownEntry{e.CId, e.StratTimeNum}) {
      ctx.view.SetDetailTimeLeft("剩余时间：" + TimeNumToStr(e.secondsLeft, 0));
    }
  }
  return true;
}

}  // namespace

void OnServerTime(MatchContext& ctx, const ServerTimeReply& rec) {
  State& st = ctx.st;
  // Without an open tournament or a configuration download, the time is ignored and the clock
  // stays as it was.
  if (!st.MatchOpen && !st.MatchFileDownloading) return;
  const uint32_t now = ctx.clock.TickMs();
  st.ServerTime = rec.ServerTime;
  st.timeRequestTick.reset();
  st.serverTimeTick = now;
  st.clockStepTick = now;
  // Makes the next pass due immediately rather than a second later.
  st.clockFirstPass = true;
}

void OnAutoSignUpWindow(MatchContext& ctx, const AutoSignUpWindow& rec) {
  ctx.st.AutoSignUpSeconds = rec.seconds;
}

// State 0 with span -90 gives 90; once the start has passed it holds at 3. State 1 with span 100
// of 3600 gives 3500, and 3 outside the session. Other states count to the start, then to the end,
// then up from it: span 4000 of 3600 gives 400.
int64_t SecondsLeft(uint8_t CPstate, int64_t span, int32_t duration) {
  if (CPstate == 0) return span > 0 ? 3 : -span;
  if (CPstate == 1) return span >= 0 && span <= duration ? duration - span : 3;
  if (span < 0) return -span;
  return span <= duration ? duration - span : span - duration;
}

RowCountdown CountdownOf(const State& st, MatchInstance& e) {
  // Until the clock runs, the entry keeps the secondsLeft it already has.
  if (st.ServerTime != 0 && st.serverTimeTick) {
    const int64_t span = SecondsBetween(e.StratTimeNum, st.ServerTime);
    e.secondsLeft = static_cast<int32_t>(SecondsLeft(e.CPstate, span, e.duration));
  }
  const std::string left = TimeNumToStr(e.secondsLeft, 0);
  const std::string count = std::to_string(e.count) + "人已报名";
  switch (e.CPstate) {
    case 0:
      return {"距离开赛时间：" + left, count};
    case 1:
      return {"距离结束时间：" + left, count};
    case 2:
      return {"距离开赛时间：" + left, ""};
    default:
      return {"", ""};
  }
}

uint32_t MsUntilClockPass(const State& st, uint32_t nowMs, bool isOnline) {
  if (!st.MatchUIReady || st.ServerTime == 0 || !st.serverTimeTick || !isOnline) {
    return platform::kNoDeadline;
  }
  // Unsigned subtraction stays right when the millisecond tick wraps. An elapsed 400 ms leaves 600
  // to wait.
  const uint32_t elapsed = nowMs - st.clockStepTick;
  return st.clockFirstPass || elapsed >= 1000 ? 0 : 1000 - elapsed;
}

void refreshLeftTime(MatchContext& ctx, uint32_t now, bool isOnline) {
  State& st = ctx.st;
  // Past this line serverTimeTick is known to hold a value, which the time request at the end
  // relies on.
  if (MsUntilClockPass(st, now, isOnline) != 0) return;

  // The clock moves by whole seconds; the reference keeps the part below a second.
  const uint32_t elapsed = now - st.clockStepTick;
  st.clockFirstPass = false;
  // With 2350 ms elapsed the time gains 2 seconds and the reference 2000 ms; the other 350 ms
  // count towards the next pass. A first pass may add 0.
  st.ServerTime += elapsed / 1000;  // 64 bits: a time near 2^31 moves on past it
  st.clockStepTick += elapsed / 1000 * 1000;
  ctx.view.SetServerClock(DateTimeText(st.ServerTime));

  if (st.rankRefreshTick && now - *st.rankRefreshTick >= kRefreshCooldownMs) {
    // Dropped even when the button is not enabled below, so a cooldown ends once.
    st.rankRefreshTick.reset();
    if (ctx.view.RefreshButtonWaiting() && ctx.view.SortPanelVisible()) {
      ctx.view.EnableRefreshButton();
    }
  }

  if (st.AutoSignUpSeconds > 0) {
    for (MatchInstance& m : st.CurMatch) {
      // The tick is set when a request goes out and stops the following passes from sending it
      // again while Signed is still 0.
      if (m.Signed != 0 || m.CPstate != 0 || m.tick || m.StratTime.empty()) continue;
      const int64_t d = SecondsBetween(st.ServerTime, m.StratTimeNum);
      // The window includes its far end: with 300 seconds, a start 300 away is signed up for and
      // one 301 away waits for the next pass.
      if (d > 0 && d <= st.AutoSignUpSeconds) {
        SendMatchSignUp(ctx.out, m.CId);
        m.tick = now;
      }
    }
  }

  for (MatchInstance& e : st.CurMatchShow) {
    if (e.StratTime.empty() || e.CLastFlg) continue;
    e.secondsLeft = static_cast<int32_t>(
        SecondsLeft(e.CPstate, SecondsBetween(e.StratTimeNum, st.ServerTime), e.duration));
    // Signed entries all write to the one match bar, so with several of them the last in list
    // order is written last.
    if (e.Signed != 1) continue;
    const std::string count = std::to_string(e.count);
    switch (e.CPstate) {
      case 0:
        ctx.view.SetMatchBar({true, "", count});
        break;
      case 1:
        ctx.view.SetMatchBar({false, StrDuration(e.secondsLeft), count});
        break;
      case 2:
        ctx.view.SetMatchBar({true, "", ""});
        break;
      default:
        break;
    }
  }

  if (ctx.view.MatchButtonEnabled()) RotateCaption(ctx, now, UpdateCaptions(st));

  // An open ranking panel ends the pass here, so neither the list countdowns nor the time request
  // below are reached.
  if (ctx.view.SortPanelVisible()) {
    RankingTimeLeft(ctx);
    return;
  }
  if (!ctx.view.ListPanelVisible() || !ListCountdowns(ctx)) return;

  // A request that got no answer expires, so the clock is asked again.
  const bool requestOut = st.timeRequestTick && now - *st.timeRequestTick < kTimeRequestExpiresMs;
  // The server is asked again once its last answer is over 3 minutes old, and only while the list
  // shows a page with entries.
  if (now - *st.serverTimeTick > kTimeRequestEveryMs && !requestOut) {
    SendServerTimeRequest(ctx.out, st, now);
  }
}

}  // namespace tournament
