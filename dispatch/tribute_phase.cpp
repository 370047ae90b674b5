// The tribute phase, command 2: the hand's engine gives the seats that must pay or return the
// tribute button, the others the waiting banner, every seat the tribute countdown.
#include "dispatch/routes.h"

namespace dispatch {

void OnTributePhase(Context& c, const Record& m) {
  if (const std::optional<hand::TributePhase> r = hand::ReadTributePhase(m))
    c.game.OnTributePhase(*r);
}

}  // namespace dispatch
