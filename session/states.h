#pragma once
// The other subsystems' states, by their owners' names, as the session, the table's handlers,
// the dispatcher and the flow read and write them; the table's only through its steps.
#include "cards/state.h"
#include "dispatch/state.h"
#include "economy/state.h"
#include "hand/state.h"
#include "social/state.h"
#include "table/state.h"
#include "tournament/state.h"

namespace session {

struct States {
  cards::State& cards;
  const table::State& table;  // changed through tableSteps
  hand::State& hand;
  dispatch::State& dispatch;
  social::State& social;
  economy::State& economy;
  tournament::State& tournament;
  table::StateSteps tableSteps;
};

}  // namespace session
