#pragma once
// State of the tournament. Each field says who writes it; everybody may read it.
#include <cstdint>

namespace tournament {

struct State {
  int16_t G_MatchType = 0;  // start-up only: below 2 a plain table, 2 or more a tournament table
  int32_t G_MatchID = 0;    // the tournament start-up looks up; 0 throughout the run
};

}  // namespace tournament
