#pragma once
// The ready countdown of the main loop: it steps once a second on the time of day (which wraps
// at midnight) and, when it runs out, readies the player for the next hand. The tribute's, the
// turn's and the hand-viewing countdowns are the hand's engine's (hand::Game); the tick runs
// them around this one.
#include "flow/owners.h"
#include "session/transport.h"

namespace flow {

class Countdowns {
 public:
  Countdowns(session::State& st, session::Transport& transport, Owners& o);

  // Steps 8 to 12 of the tick, in order: the hand's tribute, clock reveal and turn steps, the
  // ready step, the hand's watch-cards step.
  void Run();

  void ReadyStep();

 private:
  session::CountdownState& cd_;
  session::State& st_;
  session::Transport& transport_;
  Owners& o_;
};

}  // namespace flow
