#pragma once
// The start-up reset of the tournament state and the look-ups by id and index.
#include <cstdint>

#include "tournament/state.h"

namespace tournament {

// Resets everything to its start values but the room-chip table and the table roster, which
// outlive it. Runs once at start-up, before any record can arrive.
void initMatchData(State& st);

// Index 1..AllMatchNum of the first match type with this MId; 0 for id 0 or none.
int16_t FindMatchIndex(const State& st, int32_t id);
// The mtype of the first match type with this MId; 1, the plain table, when none has it.
int16_t GetMatchTypeById(const State& st, int32_t id);
// Index 1..CurMatchNum of the first match instance with this CId; 0 for id 0 or none.
int16_t FindCurMatchIndex(const State& st, int32_t id);

// The match type or instance of a 1-based index; nullptr outside 1..count.
const MatchTypeInfo* MatchTypeAt(const State& st, int index);
MatchInstance* CurMatchAt(State& st, int index);
// The first match instance with this CId; nullptr for id 0 or none.
MatchInstance* FindCurMatch(State& st, int32_t id);

// Whether the instance's current or next session starts at that epoch time.
bool CurrentStartsAt(const MatchInstance& m, int32_t start);
bool NextStartsAt(const MatchInstance& m, int32_t start);

}  // namespace tournament
