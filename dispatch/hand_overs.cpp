// The routes that hand a record on: chat, the props plug-in, the tournament's decoders.
#include "dispatch/routes.h"

namespace dispatch {

void OnChat(Context& c, const Record& m) { c.calls.chat.ChatMsg(m); }

void ToPlugin(Context& c, const Record& m) { c.calls.plugin.Rec_MSG(m); }

void OnChest(Context& c, const Record& m) {
  c.states.dispatch.chestShowPending = true;
  c.calls.plugin.Rec_MSG(m);
}

void OnRoster(Context& c, const Record& m) {
  // At a tournament table the roster ends the keep-alive.
  if (c.states.tournament.G_MatchType >= 2) c.session.KeepAliveStops();
  tournament::MsgDecode_47(m, c.states.tournament, c.states.cards,
                           c.states.dispatch.playerInfoCount, c.matchBar);
}

void ToTournament(Context& c, const Record& m) {
  tournament::MatchMsgDecode(m, c.match, c.calls.economy);
}

void Dropped(Context&, const Record&) {}

}  // namespace dispatch
