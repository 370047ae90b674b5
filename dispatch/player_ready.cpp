// Player ready, command 23: the hand's engine shows the ready mark and readies the table for the
// first hand; the own account's answers the ready the client sent.
#include "dispatch/records.h"
#include "dispatch/routes.h"

namespace dispatch {

void OnPlayerReady(Context& c, const Record& m) {
  const std::optional<PlayerReady> ready = ReadPlayerReady(m);
  if (!ready) return;
  c.game.OnPlayerReady(*ready);
  if (ready->ready && ready->name == c.states.cards.custom[0].name) c.session.EndReadyWait();
}

}  // namespace dispatch
