#pragma once
// The tribute, turn, ready and watch-cards countdowns of the main loop. They step once a second
// on the time of day (which wraps at midnight) and act for the player when they run out: pay or
// return tribute, pass or lead the right-most card, ready for the next hand, hide the marker.
#include <cstdint>

#include "cards/state.h"
#include "session/links.h"
#include "session/neighbours.h"
#include "session/transport.h"

namespace session {

struct CountdownState {
  int16_t countdownSecs = 0;  // shared by all four countdowns
  bool tributeCountdownOn = false;
  bool turnCountdownOn = false;
  bool readyCountdownOn = false;
  bool watchCardsOn = false;
  bool ownCountdown = false;    // the running turn countdown is the player's own
  bool stopCountdown = false;   // the tribute or turn countdown ends at its next step
  bool countdownShown = false;  // bring the clock to the front at the next tick
  // Time of day in seconds when each countdown last stepped; tribute and ready share one.
  double turnClockStamp = 0;
  double readyClockStamp = 0;
  double watchClockStamp = 0;
  bool tributePhase = false;
  bool payTributeTurn = false;
  bool returnTributeTurn = false;
  int16_t timeOutAuto_Num = 0;  // own turns that ran out in a row
  int16_t timeOut2F1_Num = 0;   // after this many, automatic play; 0 never
};

// Due when the stamp is a second or more in the past, or in the future (midnight passed).
bool CountdownDue(double stamp, double now);

class Countdowns {
 public:
  Countdowns(CountdownState& cd, State& st, Transport& transport, Peers& peers, cards::State& cards,
             Neighbours n);

  // Steps 8 to 12 of the tick, in order.
  void Run();

  void TributeStep();
  void ClockReveal();
  void TurnStep();
  void ReadyStep();
  void WatchCardsStep();

 private:
  void ShowDigit();
  void LowerOwnHand();  // own slots 0..sum-1 back on the row, shown
  void PayOrReturnTribute(bool pay);
  void TurnRanOut();

  CountdownState& cd_;
  State& st_;
  Transport& transport_;
  Peers& peers_;
  cards::State& cards_;
  Neighbours n_;
};

}  // namespace session
