// The deal, command 1.
#include "dispatch/keep_alive.h"
#include "dispatch/routes.h"

namespace dispatch {

// The rest of the deal comes with its own change; the keep-alive already stops at the own deal.
void OnDeal(Context& c, const Record& m) {
  ApplyKeepAlive(KeepAliveAfter(m, c.n.cards.custom[0].seat, c.n.hand.handDealt),
                 c.session.TimerKeepAlive);
}

}  // namespace dispatch
