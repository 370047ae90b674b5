#pragma once
// The big-prize list: the nine newest winners the server sent, newest first, and below them up
// to three pinned winners, one per category, that have left the visible rows. The board shows
// the newest 9 - pinnedCount rows, then the pinned ones.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/state.h"

namespace economy {

constexpr int kPrizeRows = 9;
constexpr int kPinnedSlots = 3;
constexpr uint8_t kNeverPinned = 255;

// Start-up and the reset: both lists empty, the next opening asks for everything.
void ClearBigPrizeList(State& st);

// Puts one record into the list; a record already held changes nothing. Records without an id
// above 0 are dropped: the board cannot show them.
void InsertBigPrize(State& st, const BigPrizeInfo& record);

// The list button opens the board: the newest id to ask after, or nullopt when the list held
// is fresh. Clears the stale mark.
std::optional<int32_t> PrizeListRequest(State& st);

// One row of the board: its colour and the texts of its six columns (time, nickname, prize,
// gold, goods, cigarettes).
struct BigPrizeRow {
  uint32_t colour = 0;
  std::array<std::string, 6> texts;
  bool operator==(const BigPrizeRow&) const = default;
};
// The rows shown, from the top; rankColors: ranks 1, 2, 3 and the rest.
std::vector<BigPrizeRow> BigPrizeRows(const State& st, const std::array<uint32_t, 4>& rankColors);

// "MM-DD hh:mm" of an epoch time in China time (UTC+8), whatever the machine's zone.
std::string PrizeTimeText(int32_t time);
// Name, count and unit of each goods entry the catalogue knows, each followed by a blank.
std::string FormatPrizeGoods(const State& st, const BigPrizeInfo& record);

}  // namespace economy
