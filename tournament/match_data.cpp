/*
 * Resets the tournament state and looks up match types and instances. Indices count from 1 so that
 * 0 can mean "none", and the pointer look-ups turn such a 0 into nullptr.
 */
#include "tournament/match_data.h"

#include <utility>

namespace tournament {
namespace {

template <typename T, typename Id>
int16_t FindFirst(const std::vector<T>& table, int32_t id, Id idOf) {
  // Id 0 counts as no id, so it never matches a row, not even one that holds 0.
  if (id == 0) return 0;
  for (size_t i = 0; i < table.size(); ++i) {
    if (idOf(table[i]) == id) return static_cast<int16_t>(i + 1);
  }
  return 0;
}

}  // namespace

void initMatchData(State& st) {
  // Starting from a fresh State resets new fields without listing them here. Whatever must survive
  // has to be moved out before the assignment overwrites it.
  State fresh;
  fresh.roomChip = std::move(st.roomChip);
  fresh.tableRoster = std::move(st.tableRoster);
  st = std::move(fresh);
}

int16_t FindMatchIndex(const State& st, int32_t id) {
  return FindFirst(st.AllMatch, id, [](const MatchTypeInfo& m) { return m.MId; });
}

int16_t GetMatchTypeById(const State& st, int32_t id) {
  for (const MatchTypeInfo& m : st.AllMatch) {
    if (m.MId == id) return m.mtype;
  }
  return 1;
}

int16_t FindCurMatchIndex(const State& st, int32_t id) {
  return FindFirst(st.CurMatch, id, [](const MatchInstance& m) { return m.CId; });
}

const MatchTypeInfo* MatchTypeAt(const State& st, int index) {
  return index >= 1 && index <= st.AllMatchNum() ? &st.AllMatch[index - 1] : nullptr;
}

MatchInstance* CurMatchAt(State& st, int index) {
  return index >= 1 && index <= st.CurMatchNum() ? &st.CurMatch[index - 1] : nullptr;
}

MatchInstance* FindCurMatch(State& st, int32_t id) {
  // Points into CurMatch, so it must not be kept across a change of that list.
  return CurMatchAt(st, FindCurMatchIndex(st, id));
}

bool CurrentStartsAt(const MatchInstance& m, int32_t start) {
  // An empty time text means there is no such session, whatever number is stored beside it.
  return !m.StratTime.empty() && m.StratTimeNum == start;
}

bool NextStartsAt(const MatchInstance& m, int32_t start) {
  return !m.NextTime.empty() && m.NextTimeNum == start;
}

}  // namespace tournament
