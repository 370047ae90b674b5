// The deal, command 1: the keep-alive after it, the seats counted, the economy's announcement
// hidden, the plug-in's records held back during the result screen released, then the hand's
// engine takes the deal.
#include <array>

#include "dispatch/keep_alive.h"
#include "dispatch/routes.h"
#include "session/send_queue.h"

namespace dispatch {
namespace {

// Ends the holds: returns the held plug-in records that go out once (a command byte 0: none; a
// record whose hold is still set stays) and holds nothing more.
std::array<Record, 2> EndHolds(session::State& st) {
  std::array<Record, 2> out{};
  const auto take = [](Record& held, bool stillHeld, Record& to) {
    if (held[session::kCmdOffset] == 0 || stillHeld) return;
    to = held;
    held[session::kCmdOffset] = 0;
  };
  take(st.HeldPropMsg1, st.holdPropMsg1, out[0]);
  take(st.HeldPropMsg2, st.holdPropMsg2, out[1]);
  st.HoldLeaveMsg = st.holdPropMsg1 = st.holdPropMsg2 = false;
  return out;
}

}  // namespace

void OnDeal(Context& c, const Record& m) {
  const std::optional<hand::DealRecord> deal = hand::ReadDeal(m);
  if (!deal) return;
  session::State& st = c.session;
  ApplyKeepAlive(KeepAliveAfter(m, c.n.cards.custom[0].seat, c.n.hand.handDealt), st);
  c.st().SeatedCount = 4;
  c.calls.economy.OnDeal();
  if (c.game.TakesDeal(*deal)) {
    // What belonged to the hand before is dropped: a move still queued, the continue button's
    // ready, the result records held for the plug-in's round.
    c.sessionCalls.Meet(session::SessionEvent::kNextDeal);
    // The plug-in's records held back during the result screen go out once.
    for (session::Record& held : EndHolds(st)) {
      if (held[session::kCmdOffset] != 0) session::SendMsg(c.session, c.n, held);
    }
    if (c.n.economy.PropState != 0) c.calls.plugin.ResetPropShow();
  }
  c.game.OnDeal(*deal);
}

}  // namespace dispatch
