#pragma once
// The other subsystems' states, held by value, and the hand's engine over them on a recording
// display, for tests of the session layer on its own.
#include "hand/game.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "session/states.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_display.h"
#include "tests/support/fake_socket.h"

namespace session::testing {

struct OtherStates {
  // The engine runs on the session's state, clock and socket, or on spare ones when the test
  // has none.
  OtherStates() : OtherStates(spareSession, spareClock, spareSocket) {}
  OtherStates(State& session, platform::Clock& clock, platform::Socket& socket)
      : game({clock, socket, session, refs, display, sounds, bets}) {}
  OtherStates(const OtherStates&) = delete;

  State spareSession;
  platform::FakeClock spareClock;
  platform::FakeSocket spareSocket;
  cards::State cards;
  table::State table;
  hand::State hand;
  dispatch::State dispatch;
  social::State social;
  economy::State economy;
  tournament::State tournament;
  States refs{cards, table, hand, dispatch, social, economy, tournament, table::StateSteps(table)};
  hand_test::RecordingDisplay display{cards, table};
  hand_test::RecordingSounds sounds;
  hand_test::RecordingBets bets;
  hand::Game game;
};

}  // namespace session::testing
