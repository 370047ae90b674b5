#pragma once
// The other subsystems' states, held by value, for tests of the session layer on its own.
#include "session/neighbours.h"

namespace session::testing {

struct OtherStates {
  cards::State cards;
  table::State table;
  hand::State hand;
  dispatch::State dispatch;
  social::State social;
  economy::State economy;
  tournament::State tournament;
  States refs{cards, table, hand, dispatch, social, economy, tournament};
};

}  // namespace session::testing
