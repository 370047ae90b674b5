#pragma once
// The other subsystems' states, held by value, for tests of the session layer on its own.
#include "hand/turn.h"
#include "session/neighbours.h"

namespace session::testing {

struct OtherStates {
  // The turn's clock flags go to cd, or to a spare set when the test has no session state.
  OtherStates() : OtherStates(spareCountdowns) {}
  explicit OtherStates(CountdownState& cd)
      : turn(hand, cd, dispatch.HandStarted, economy.inHandForShop) {}
  OtherStates(const OtherStates&) = delete;

  CountdownState spareCountdowns;
  cards::State cards;
  table::State table;
  hand::State hand;
  dispatch::State dispatch;
  social::State social;
  economy::State economy;
  tournament::State tournament;
  hand::Turn turn;
  States refs{cards, table, hand, dispatch, social, economy, tournament, turn};
};

}  // namespace session::testing
