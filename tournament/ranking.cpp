/*
 * Stores the player's place and score and the rankings that arrive in server records, and shows a
 * ranking ten rows at a time. A record is first matched to a known session with the same start and
 * is dropped if there is none; otherwise st.panel.sortMatchId is pointed at that session. The
 * arrows find their session through this id, so they do nothing until it names a known one.
 * Drawing goes through ShowSortPage, which lets DrawSortList choose the rows and then keeps the
 * page number and page count that the arrows step from.
 */
#include "tournament/ranking.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tournament/list_page.h"
#include "tournament/match_data.h"

namespace tournament {
namespace {

constexpr int32_t kRowsPerPage = 10;

std::string PageText(int page, int pages) {
  return std::to_string(page) + "/" + std::to_string(pages);
}

// The session a rank record is about: known and at the record's start.
MatchInstance* RankedSession(MatchContext& ctx, int32_t CId, int32_t start) {
  State& st = ctx.st;
  // Records are dropped only when both flags are off; either one is enough to go on.
  if (!st.MatchFileDownloading && !st.MatchOpen) return nullptr;
  MatchInstance* m = FindCurMatch(st, CId);
  if (!m || !CurrentStartsAt(*m, start)) return nullptr;
  return m;
}

void ShowSortButtonIfHidden(MatchContext& ctx) {
  if (!ctx.view.SortButtonVisible()) ctx.view.ShowSortButton();
}

// The session whose ranking the panel shows.
MatchInstance* SortSubject(MatchContext& ctx) {
  return FindCurMatch(ctx.st, ctx.st.panel.sortMatchId);
}

}  // namespace

std::string ScoreText(double score) {
  // The bound keeps the cast to int64_t in range. 12.0 prints as "12"; 12.5 fails the whole-number
  // test and goes through to_chars.
  if (std::trunc(score) == score && std::fabs(score) < 1e15) {
    return std::to_string(static_cast<int64_t>(score));
  }
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, score).ptr;
  return std::string(text, end);
}

OwnRankLabels OwnRank(const MatchInstance& m) {
  OwnRankLabels labels;
  labels.place = m.Place != 0 ? std::to_string(m.Place) + "/" + std::to_string(m.count) : "无排名";
  labels.score = ScoreText(m.score);
  // The leader is ranking[0], so an empty ranking must be caught first. With a leader at 500 and
  // an own score of 320 the gap is "180"; the cast cuts off a fraction.
  labels.gap = m.ranking.empty() || m.Place == 1
                   ? "0"
                   : std::to_string(static_cast<int64_t>(m.ranking[0].num - m.score));
  return labels;
}

void OnLiveRank(MatchContext& ctx, const RankRecord& rec) {
  MatchInstance* m = RankedSession(ctx, rec.CId, rec.start);
  if (!m) return;
  // A live rank of 0 or less means none yet, so the place known so far is kept while the score is
  // still updated.
  if (rec.rank > 0) m->Place = static_cast<int16_t>(rec.rank);
  m->score = rec.score;
  ctx.st.panel.sortMatchId = rec.CId;
  ShowSortButtonIfHidden(ctx);
  ctx.view.SetOwnRank(OwnRank(*m));
}

void OnFinalRank(MatchContext& ctx, const RankRecord& rec) {
  MatchInstance* m = RankedSession(ctx, rec.CId, rec.start);
  if (!m) return;
  // Unlike the live rank, the final one is stored even when it is 0, which OwnRank shows as no
  // rank. ReadRank has already limited it to 16 bits.
  m->Place = static_cast<int16_t>(rec.rank);
  m->score = rec.score;
  ctx.st.panel.sortMatchId = rec.CId;
  ShowSortButtonIfHidden(ctx);
  // With the tick cleared, the next opening of the panel on a running session asks for its ranking
  // at once.
  ctx.st.rankRefreshTick.reset();
  ctx.view.HideRefreshButton();
  ctx.view.SetOwnRank(OwnRank(*m));
  const std::optional<std::string> prize = PrizeForPlace(m->prizeTable, m->Place);
  // A prize made only of spaces counts as none, so no congratulation is logged.
  if (prize && prize->find_first_not_of(' ') != std::string::npos) {
    AddSysMsg(ctx.log,
              "恭喜您在" + m->StratTime + "开始的比赛中取得第" + std::to_string(m->Place) + "名!");
    AddSysMsg(ctx.log, "获得" + *prize + "!");
  }
  ctx.view.SetOverlayPrizeIfEmpty("无");
}

void OnRankingPage(MatchContext& ctx, const RankingPage& rec) {
  MatchInstance* m = RankedSession(ctx, rec.CId, rec.start);
  if (!m) return;
  State& st = ctx.st;
  st.panel.sortMatchId = rec.CId;
  // ReadRankingPage checks first only when there are rows. An empty record may carry first 0, and
  // the size computed below would then wrap around.
  if (rec.rows.empty()) return;
  // The ranking ends with this record's last row; rows before it stay.
  m->ranking.resize(rec.first + rec.rows.size() - 1);
  const std::string own = ctx.ownNickname ? ctx.ownNickname() : std::string();
  for (size_t k = 0; k < rec.rows.size(); ++k) {
    // Ranks count from 1, the vector from 0: a record with first 7 and 6 rows sets the size to 12
    // and fills indexes 6 to 11.
    m->ranking[rec.first - 1 + k] = rec.rows[k];
    if (rec.rows[k].name == own) {
      m->Place = static_cast<int16_t>(rec.first + k);
      m->score = rec.rows[k].num;
    }
  }
  if (ctx.view.SortPanelVisible()) {
    // A record starting at rank 7 still holds ranks 7 to 10 of page 1, so page 1 is redrawn; one
    // starting at 13 leaves the rows on screen alone.
    if (rec.first > kRowsPerPage) {
      // A later page: only the page count changes. A page emptied by a new request is page 1.
      const int pages = (static_cast<int>(m->ranking.size()) + kRowsPerPage - 1) / kRowsPerPage;
      st.panel.sortPages = static_cast<int16_t>(pages);
      ctx.view.SetSortPaging(pages > 1, PageText(std::max<int>(st.panel.sortPage, 1), pages));
    } else {
      ShowSortPage(ctx, *m, 1);
    }
    ctx.view.SetOwnRank(OwnRank(*m));
  }
  ShowSortButtonIfHidden(ctx);
}

void ShowSortPage(MatchContext& ctx, const MatchInstance& m, int32_t startRank) {
  const SortPage page = DrawSortList(ctx.st, m.ranking, startRank);
  ctx.view.DrawSortList(page);
  // The page kept is the one DrawSortList chose, which may differ from the one asked for.
  ctx.st.panel.sortPage = page.page;
  ctx.st.panel.sortPages = page.pages;
  ctx.view.SetSortPaging(page.more, page.pageText);
}

SortPage DrawSortList(const State& st, const std::vector<NameNum>& ranking, int32_t startRank) {
  SortPage page;
  const int32_t n = static_cast<int32_t>(ranking.size());
  if (n == 0) return page;
  const int32_t pages = (n + kRowsPerPage - 1) / kRowsPerPage;
  // With 23 ranks, a start of 5 or 31 becomes 21. A start equal to n also lands here, yet when it
  // is a page's first rank, as 21 of 21, the last page starts there anyway.
  if (startRank < 1 || startRank >= n || (startRank - 1) % kRowsPerPage != 0) {
    startRank = (pages - 1) * kRowsPerPage + 1;
  }
  page.page = static_cast<int16_t>((startRank - 1) / kRowsPerPage + 1);
  page.pages = static_cast<int16_t>(pages);
  page.pageText = PageText(page.page, pages);
  page.startRank = startRank;
  page.more = pages > 1;
  for (int32_t r = startRank; r < startRank + kRowsPerPage && r <= n; ++r) {
    const NameNum& row = ranking[r - 1];
    // Ranks 1 to 3 have a colour each; rank 4 and below share the fourth.
    page.rows.push_back({r, row.name, row.num, st.rankColors[std::min(r, 4) - 1]});
  }
  return page;
}

void SortNextPage(MatchContext& ctx) {
  const MatchInstance* m = SortSubject(ctx);
  const PanelModel& panel = ctx.st.panel;
  if (!m || panel.sortPage >= panel.sortPages) return;
  // From page 2 the next start is 2 * 10 + 1 = 21. After a new request sortPage is 0, so this
  // draws page 1.
  ShowSortPage(ctx, *m, panel.sortPage * kRowsPerPage + 1);
}

void SortPreviousPage(MatchContext& ctx) {
  const MatchInstance* m = SortSubject(ctx);
  const PanelModel& panel = ctx.st.panel;
  if (!m || panel.sortPage <= 1) return;
  // From page 3 the start is (3 - 2) * 10 + 1 = 11.
  ShowSortPage(ctx, *m, (panel.sortPage - 2) * kRowsPerPage + 1);
}

}  // namespace tournament
