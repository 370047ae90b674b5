// The deal, command 1: the keep-alive after it, the seats counted, the economy's announcement
// hidden, the plug-in's records held back during the result screen released, then the hand's
// engine takes the deal.
#include "dispatch/keep_alive.h"
#include "dispatch/routes.h"

namespace dispatch {

void OnDeal(Context& c, const Record& m) {
  const std::optional<hand::DealRecord> deal = hand::ReadDeal(m);
  if (!deal) return;
  session::State& st = c.session;
  ApplyKeepAlive(KeepAliveAfter(m, c.states.cards.custom[0].seat, c.states.hand.handDealt), st);
  c.states.dispatch.SeatedCount = 4;
  c.calls.economy.OnDeal();
  if (c.game.TakesDeal(*deal)) {
    // What belonged to the hand before is dropped (a move still queued, the continue button's
    // ready, the result records held for the plug-in's round, its chest round) and what the
    // result held back goes out (the plug-in's records, a player-left record).
    c.sessionCalls.Meet(session::SessionEvent::kNextDeal);
    if (c.states.economy.PropState != 0) c.calls.plugin.ResetPropShow();
  }
  c.game.OnDeal(*deal);
}

}  // namespace dispatch
