#pragma once
// State of the hand flow: the hand being played and what the table shows of it. Each field says
// who writes it; everybody may read it.
#include <cstdint>

namespace hand {

struct State {
  bool InGame = false;     // the deal sets it; the hand's end, forced exits and the reset clear it
  bool handDealt = false;  // the accepted deal sets it; the new-hand reset and the reset clear it
  bool myTurn = false;     // the dispatcher gives the turn; plays, passes and the turn clock end it
  int16_t lastPlayType = 0;  // the play display sets the play to beat; 0: a free lead
  int16_t handNo = 0;        // the result display counts hands; start-up and the reset zero it
  bool passedA = false;      // the result display; cleared by the layout, the dispatcher, leaving
  // The tribute phase (command 2) sets them; the tribute button and the countdown clear them.
  bool tributePhase = false;
  bool payTributeTurn = false;
  bool returnTributeTurn = false;
};

}  // namespace hand
