/*
 * Keeps the winners in two linked lists inside State and turns them into the board's texts. A new
 * record is sorted by id into the nine newest, and one pushed out of view is offered to the pinned
 * slots. Each slot filled takes a row from the newest list, so pinnedCount has to be recounted
 * after every offer, as both insertion and BigPrizeRows work out the visible rows from it.
 */
#include "economy/big_prize_list.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "economy/goods.h"

namespace economy {
namespace {

constexpr int64_t kChinaOffsetSeconds = 8 * 3600;

bool Empty(const BigPrizeInfo& r) { return r.id == 0; }

// Entry i (1..9) of the newest list.
BigPrizeInfo& Sorted(State& st, int i) { return st.prizesorts[static_cast<size_t>(i - 1)]; }
const BigPrizeInfo& Sorted(const State& st, int i) {
  return st.prizesorts[static_cast<size_t>(i - 1)];
}

// A record that left the visible rows: it takes its category's slot when newer than the record
// there, else the first empty slot when its category has none.
void OfferPinned(State& st, const BigPrizeInfo& d) {
  if (Empty(d) || d.flag == kNeverPinned) return;
  BigPrizeInfo* free = nullptr;
  for (BigPrizeInfo& slot : st.pinnedPrizes) {
    if (slot.id == d.id) return;
    // The first empty slot is only remembered, because a later slot may already hold this
    // category.
    if (Empty(slot)) {
      if (!free) free = &slot;
    } else if (slot.flag == d.flag) {
      if (d.id > slot.id) slot = d;
      return;
    }
  }
  if (free) *free = d;
}

int16_t CountPinned(const State& st) {
  int16_t n = 0;
  for (const BigPrizeInfo& slot : st.pinnedPrizes) n += Empty(slot) ? 0 : 1;
  return n;
}

}  // namespace

void ClearBigPrizeList(State& st) {
  st.prizesorts.fill({});
  st.pinnedPrizes.fill({});
  st.pinnedCount = 0;
  st.prizeNeedUpdate = false;
  st.prizeListFirstOpen = true;
}

void InsertBigPrize(State& st, const BigPrizeInfo& r) {
  if (r.id < 1) return;
  // With 2 pinned, the newest list shows rows 1 to 7; rows 8 and 9 are still held but hidden.
  const int visible = kPrizeRows - st.pinnedCount;
  BigPrizeInfo displaced;
  bool older = true;
  for (int i = 1; i <= kPrizeRows; ++i) {
    if (Sorted(st, i).id == r.id) {
      older = false;
      break;
    }
    if (Sorted(st, i).id > r.id) continue;
    // Runs from the bottom up so that no record is overwritten before it has moved down; the one
    // in row 9 drops out. The old record of the last visible row is kept as displaced before its
    // row is reused.
    for (int c = kPrizeRows; c > i; --c) {
      if (Empty(Sorted(st, c - 1))) continue;
      if (c == visible) displaced = Sorted(st, c);
      Sorted(st, c) = Sorted(st, c - 1);
    }
    Sorted(st, i) = r;
    older = false;
    break;
  }
  // A record older than all nine gets no row, but may still be pinned for its category.
  if (older) displaced = r;
  OfferPinned(st, displaced);
  st.pinnedCount = CountPinned(st);
  if (older && st.pinnedCount > 0) {
    // This is the first row the pinned ones now cover: row 9 when one is pinned, row 8 when two
    // are.
    OfferPinned(st, Sorted(st, kPrizeRows + 1 - st.pinnedCount));
    st.pinnedCount = CountPinned(st);  // the count always matches the slots filled
  }
}

std::optional<int32_t> PrizeListRequest(State& st) {
  std::optional<int32_t> request;
  if (st.prizeListFirstOpen) {
    // Id 0 asks for the whole list; later requests name the newest id held.
    request = 0;
    st.prizeListFirstOpen = false;
  } else if (st.prizeNeedUpdate || Empty(Sorted(st, 1))) {
    request = Sorted(st, 1).id;
  }
  st.prizeNeedUpdate = false;
  return request;
}

std::vector<BigPrizeRow> BigPrizeRows(const State& st, const std::array<uint32_t, 4>& rankColors) {
  std::vector<BigPrizeRow> rows;
  const int newest = kPrizeRows - st.pinnedCount;
  for (int row = 1; row <= kPrizeRows; ++row) {
    // With 2 pinned, row 8 reads slot 0 and row 9 slot 1. Slots fill from the first and are
    // emptied only together, so the used ones have no gaps.
    const BigPrizeInfo& r =
        row > newest ? st.pinnedPrizes[static_cast<size_t>(row - newest - 1)] : Sorted(st, row);
    if (r.id < 1) break;
    // Rows 1 to 3 take colours 0 to 2, and every later row takes colour 3.
    rows.push_back({rankColors[static_cast<size_t>(std::min(row, 4) - 1)],
                    {PrizeTimeText(r.time), r.name, r.prizeText, std::to_string(r.val32),
                     FormatPrizeGoods(st, r), std::to_string(r.val16)}});
  }
  return rows;
}

std::string PrizeTimeText(int32_t time) {
  using namespace std::chrono;
  // Widened to 64 bits before the offset is added, so a late time cannot overflow. Time 0 gives
  // "01-01 08:00".
  const sys_seconds at{seconds{int64_t{time} + kChinaOffsetSeconds}};
  // floor rounds down for times before 1970 too, which keeps the clock part from going negative.
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss clock{at - day};
  char text[32];
  std::snprintf(text, sizeof text, "%02u-%02u %02d:%02d", unsigned{date.month()},
                unsigned{date.day()}, static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()));
  return text;
}

std::string FormatPrizeGoods(const State& st, const BigPrizeInfo& r) {
  std::string text;
  for (size_t k = 0; k < r.goodsIds.size() && k < r.goodsNums.size(); ++k) {
    const GoodsInfo* goods = FindGoods(st, r.goodsIds[k]);
    if (!goods) continue;
    text += goods->na + std::to_string(r.goodsNums[k]) + goods->un + " ";
  }
  return text;
}

}  // namespace economy
