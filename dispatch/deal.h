#pragma once
// Command 1, the deal: taken when it names the own seat and no hand is dealt yet; it releases
// what the result screen held back, resets the table, takes the cards with the deal animation,
// shows the levels, opens the hand's buttons and starts the seven seconds to look at the hand.
#include "dispatch/hand_context.h"

namespace dispatch {

void Deal(const HandContext& c, const session::Record& m);

}  // namespace dispatch
