/*
 * Draws the session list in pages and keeps the panel's model of the drawn rows in step with the
 * view. InitCurMatchShow is the centre: it resolves the match types if needed, clears the row
 * model, fills a ListPage and hands it to the view. That clearing also drops the shown entry, so
 * the redraw and paging functions call ShowMatchDetail afterwards to fill the detail view again.
 * Display entries count from 1, while rows on a page count from 0.
 */
#include "tournament/list_page.h"

#include <algorithm>
#include <vector>

#include "tournament/match_clock.h"
#include "tournament/match_data.h"
#include "tournament/session_list.h"
#include "uikit/gbk.h"

namespace tournament {
namespace {

// ListCountdowns in match_clock.cpp steps through the same rows with its own literal 5; the two
// must change together, or countdowns land on the wrong rows.
constexpr int kRows = 5;

// Every match gets the index of its type, or, when one type is unknown, none does. The prizes
// are built from the types, and the display list again.
bool ResolveMatchTypes(MatchContext& ctx) {
  // The types are gathered in a first pass and stored in a second, so a failure on a later match
  // cannot leave earlier ones half set up. Zeroing the indices on failure makes the next
  // InitCurMatchShow try again.
  State& st = ctx.st;
  std::vector<int16_t> types;
  for (const MatchInstance& m : st.CurMatch) {
    const int16_t t = FindMatchIndex(st, m.CId);
    if (t <= 0) {
      for (MatchInstance& each : st.CurMatch) each.typeIndex = 0;
      return false;
    }
    types.push_back(t);
  }
  for (size_t i = 0; i < st.CurMatch.size(); ++i) {
    MatchInstance& m = st.CurMatch[i];
    m.typeIndex = types[i];
    // Starts with as many blank rows as the type's prize table has, before the multiplier is
    // applied to the match.
    m.lastPrize = PrizeTable(MatchTypeAt(st, m.typeIndex)->prizeTable.size());
    ApplyPrizeMultiplier(st, m.CId, 0, std::nullopt);
  }
  // The last match of the list supplies the featured name. back() needs at least one match, which
  // InitCurMatchShow has checked.
  st.featuredMatchName = MatchTypeAt(st, types.back())->MName;
  ctx.view.SetMatchNames(st.featuredMatchName);
  // Comes after the loop because InitCurMatchShow reads typeIndex through the display list, which
  // is rebuilt here.
  splitMatchInfo(st);
  return true;
}

// The entry is not const because CountdownOf also stores the recomputed secondsLeft in it.
ListRow CurrentRow(const State& st, MatchInstance& e, const MatchTypeInfo& type,
                   int16_t index) {
  const RowCountdown texts = CountdownOf(st, e);
  return {true,         index,     type.MId, std::string(kMatchNamePrefix) + type.MName,
          "今天" + e.StratTime, texts.left, texts.num};
}

LastSessionOverlay Overlay(const MatchInstance& e, const MatchTypeInfo& type, int row,
                           int16_t index) {
  LastSessionOverlay o{row, index, type.MId, {}};
  o.labels[0] = std::string(kMatchNamePrefix) + type.MName;
  o.labels[1] = "今天" + e.champTime;
  o.labels[2] = "已结束";
  // Place and prize count only when the player's last session is the very one whose champion is
  // shown; otherwise they would belong to another session.
  if (!e.lastStart.empty() && e.lastStartNum == e.champTimeNum) {
    o.labels[3] = "第" + std::to_string(e.Place) + "名";
    o.labels[4] = PrizeForPlace(e.lastPrize, e.Place).value_or("无");
  } else {
    o.labels[3] = o.labels[4] = "未参赛";
  }
  o.labels[5] = e.champNick;
  o.labels[6] = e.champPrize;
  return o;
}

// A text without its first and last character; nothing when it has fewer than three.
std::optional<std::string_view> InnerLabel(std::string_view label) {
  // Works on character starts, not bytes, since the outer characters take several bytes. For
  // "第1-3名" the starts are 0, 3, 4, 5 and 6, so three bytes from offset 3 give "1-3".
  std::vector<size_t> starts;
  for (size_t at = 0; at < label.size(); at += uikit::Utf8CharLength(label.substr(at))) {
    starts.push_back(at);
  }
  if (starts.size() < 3) return std::nullopt;
  return label.substr(starts[1], starts.back() - starts[1]);
}

// A rank written in digits, spaces around it allowed.
std::optional<int> WholeNumber(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // Nine digits at most keep the sum below within an int: 999999999 still fits in 32 bits.
  if (s.empty() || s.size() > 9) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

bool InitCurMatchShow(MatchContext& ctx, int page) {
  State& st = ctx.st;
  if (st.CurMatchNum() == 0) return false;
  // Looking at the first match is enough, because ResolveMatchTypes gives all matches an index or
  // none.
  if (st.CurMatch[0].typeIndex <= 0 && !ResolveMatchTypes(ctx)) return false;

  PanelModel& panel = st.panel;
  // Cleared before the empty-list exit too, so no row of an earlier page can still be taken for a
  // drawn one.
  panel.rowShown = {};
  panel.rowEntry = {};
  panel.shown.reset();
  ListPage out;
  const int n = st.CurMatchShowNum();
  if (n == 0) {
    panel.listPage = panel.listPages = 0;
    ctx.view.DrawListPage(out);
    return false;
  }
  // With 7 entries, a request for page 4 would start at entry 16, page 3 at 11 and page 2 at 6, so
  // page 2 is drawn.
  page = std::max(page, 1);
  while (page > 1 && kRows * (page - 1) + 1 > n) --page;
  const int first = kRows * (page - 1) + 1;
  for (int r = 0; r < kRows && first + r <= n; ++r) {
    const int16_t index = static_cast<int16_t>(first + r);
    MatchInstance& e = st.CurMatchShow[index - 1];
    const MatchTypeInfo* type = MatchTypeAt(st, e.typeIndex);
    if (!type) continue;  // never drawn without its type
    // A finished entry puts its texts in the page's single overlay instead of the row, whose entry
    // number stays at its default.
    if (e.CLastFlg) {
      out.rows[r].shown = true;
      out.overlay = Overlay(e, *type, r, index);
    } else {
      out.rows[r] = CurrentRow(st, e, *type, index);
    }
    panel.rowShown[r] = true;
    panel.rowEntry[r] = out.rows[r].entry;
  }
  // Rounds up: 5 entries make 1 page, 6 make 2.
  const int pages = (n + kRows - 1) / kRows;
  out.page = static_cast<int16_t>(page);
  out.pages = static_cast<int16_t>(pages);
  out.arrows = pages > 1;
  out.pageText = std::to_string(page) + "/" + std::to_string(pages);
  panel.listPage = out.page;
  panel.listPages = out.pages;
  ctx.view.DrawListPage(out);
  return true;
}

bool ShowMatchList(MatchContext& ctx) {
  splitMatchInfo(ctx.st);
  if (!InitCurMatchShow(ctx, 1)) {
    MatchSwitchOff(ctx);
    return false;
  }
  // Set after the first page is drawn; the clock passes wait for this flag.
  ctx.st.MatchUIReady = true;
  ctx.view.ShowMatchButton();
  return true;
}

void RedrawOpenList(MatchContext& ctx) {
  State& st = ctx.st;
  if (st.CurMatchShowNum() < 1 || !ctx.view.ListPanelVisible()) return;
  // Copied, because InitCurMatchShow resets panel.shown. The entry is then looked up by match and
  // start, as its index may have changed.
  const std::optional<ShownEntry> shown = st.panel.shown;
  InitCurMatchShow(ctx, st.panel.listPage);
  const int16_t k = shown ? FindCurrentEntry(st, *shown) : 0;
  ShowMatchDetail(ctx, k > 0 ? k : st.panel.rowEntry[0]);
}

void RedrawOpenListAtFirstRow(MatchContext& ctx, FirstRow which) {
  State& st = ctx.st;
  if (st.CurMatchShowNum() < 1 || !ctx.view.ListPanelVisible()) return;
  // Read now, because the redraw overwrites rowEntry. A value of 0 leaves the detail view as the
  // redraw left it.
  const int16_t before = st.panel.rowEntry[0];
  InitCurMatchShow(ctx, st.panel.listPage);
  if (which == FirstRow::kAfterRedraw) {
    ShowMatchDetail(ctx, st.panel.rowEntry[0]);
  } else if (before > 0) {
    ShowMatchDetail(ctx, before);
  }
}

void ListNextPage(MatchContext& ctx) {
  // A reference, so rowEntry[0] below is already that of the new page.
  const PanelModel& panel = ctx.st.panel;
  if (panel.listPage >= panel.listPages) return;
  InitCurMatchShow(ctx, panel.listPage + 1);
  ShowMatchDetail(ctx, panel.rowEntry[0]);
}

void ListPreviousPage(MatchContext& ctx) {
  const PanelModel& panel = ctx.st.panel;
  if (panel.listPage <= 1) return;
  InitCurMatchShow(ctx, panel.listPage - 1);
  ShowMatchDetail(ctx, panel.rowEntry[0]);
}

std::optional<std::string> PrizeForPlace(const PrizeTable& table, int place) {
  if (place <= 0) return std::nullopt;
  for (const PrizeRow& row : table) {
    const std::optional<std::string_view> inner = InnerLabel(row.rankLabel);
    if (!inner || inner->empty()) continue;
    const size_t dash = inner->find('-');
    if (dash == std::string_view::npos) {
      // An unreadable rank gives an empty optional, which equals no place, so the row is passed
      // over.
      if (WholeNumber(*inner) == place) return row.prizeText;
      continue;
    }
    const std::string_view rest = inner->substr(dash + 1);
    if (rest.find('-') != std::string_view::npos) continue;
    const std::optional<int> low = WholeNumber(inner->substr(0, dash)), high = WholeNumber(rest);
    // Both ends belong to the range: "第4-10名" takes in places 4 and 10. Where ranges overlap, the
    // earlier row wins.
    if (low && high && *low <= place && place <= *high) return row.prizeText;
  }
  return std::nullopt;
}

}  // namespace tournament
