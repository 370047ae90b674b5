// Plays and passes, command 6: the hand's engine shows the play, hands the turn to the next seat
// and brings the counts and the finishing badges up to date.
#include "dispatch/routes.h"

namespace dispatch {

void OnPlayed(Context& c, const Record& m) {
  if (const std::optional<hand::PlayedRecord> r = hand::ReadPlayed(m)) c.game.OnPlayed(*r);
}

}  // namespace dispatch
