// Player ready, command 23: the hand's engine shows the ready mark and readies the table for the
// first hand.
#include "dispatch/records.h"
#include "dispatch/routes.h"

namespace dispatch {

void OnPlayerReady(Context& c, const Record& m) {
  if (const std::optional<PlayerReady> ready = ReadPlayerReady(m)) c.game.OnPlayerReady(*ready);
}

}  // namespace dispatch
