#pragma once
// The ready countdown of the main loop: it steps once a second on the time of day (which wraps
// at midnight) and, when it runs out, readies the player for the next hand. The tribute's, the
// turn's and the hand-viewing countdowns are the hand's engine's (hand::Game); the tick runs
// them around this one.
#include <cstdint>

#include "session/neighbours.h"
#include "session/transport.h"

namespace session {

// Starts the ready countdown at secs: its digit on the turn clock, without the turn's arrow.
void StartReadyCountdown(CountdownState& cd, TableCalls& table, double secondsOfDay, int16_t secs);

class Countdowns {
 public:
  Countdowns(State& st, Transport& transport, Neighbours n);

  // Steps 8 to 12 of the tick, in order: the hand's tribute, clock reveal and turn steps, the
  // ready step, the hand's watch-cards step.
  void Run();

  void ReadyStep();

 private:
  CountdownState& cd_;
  State& st_;
  Transport& transport_;
  Neighbours n_;
};

}  // namespace session
