// Table start and coin shortage, command 16.
#include "dispatch/keep_alive.h"
#include "dispatch/routes.h"

namespace dispatch {

// The rest comes with its own change; the keep-alive already stops at the own coin shortage.
void OnSeatState(Context& c, const Record& m) {
  ApplyKeepAlive(KeepAliveAfter(m, c.n.cards.custom[0].seat, c.n.hand.handDealt),
                 c.session.TimerKeepAlive);
}

}  // namespace dispatch
