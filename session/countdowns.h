#pragma once
// The tribute, turn, ready and watch-cards countdowns of the main loop. They step once a second
// on the time of day (which wraps at midnight) and act for the player when they run out: pay or
// return tribute, pass or lead the right-most card, ready for the next hand, hide the marker.
#include <cstdint>

#include "session/neighbours.h"
#include "session/transport.h"

namespace session {

// Due when the stamp is a second or more in the past, or in the future (midnight passed).
bool CountdownDue(double stamp, double now);

// Starts the ready countdown at secs: its digit on the turn clock, without the turn's arrow.
void StartReadyCountdown(CountdownState& cd, TableCalls& table, double secondsOfDay, int16_t secs);

class Countdowns {
 public:
  Countdowns(State& st, Transport& transport, Neighbours n);

  // Steps 8 to 12 of the tick, in order.
  void Run();

  void TributeStep();
  void ClockReveal();
  void TurnStep();
  void ReadyStep();
  void WatchCardsStep();

 private:
  void LowerOwnHand();  // own slots 0..sum-1 back on the row, shown
  void PayOrReturnTribute(bool pay);
  void TurnRanOut();

  CountdownState& cd_;
  State& st_;
  Transport& transport_;
  Neighbours n_;
};

}  // namespace session
