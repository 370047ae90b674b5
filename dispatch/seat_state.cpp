// Table start and coin shortage, command 16: the hand's engine stops the 3-2-1 countdown, starts
// the table (the seat-shuffle screen, the wealth multiplier) or ends the hand on a coin shortage;
// a coin shortage names the players out of coins and, when the own seat is among them, ends the
// session at the table.
#include "dispatch/keep_alive.h"
#include "dispatch/notice_rules.h"
#include "dispatch/routes.h"
#include "dispatch/session_end.h"
#include "table/chat_bar.h"

namespace dispatch {
namespace {

void OwnSeatOut(Context& c, const std::string& dialogText) {
  c.sessionCalls.Meet(session::SessionEvent::kKick);
  c.states.economy.ScoreBoardWaits(c.sessionCalls.Clock().TickMs());
  // The text goes in also while the window is minimised: EndGameSession shows the dialog.
  c.dialogs.SetOtherExitText(dialogText);
  if (!c.form.Minimized()) c.dialogs.RaiseOtherExit();
  EndGameSession(c, false, {.spareValue4 = true});  // the session's end shows the history
  c.sessionCalls.LeaveTable();
  ClosePluginAtEnd(c);
}

// The seats out of coins, each with its line, which replaces the one before; the own seat's
// ends the session at the table, whose row ends the hand; else the hand's engine has ended it.
void CoinsShort(Context& c, const SeatState& s) {
  const CoinShortage out =
      DecideCoinShortage(s, c.states.cards.custom[0].seat, c.states.dispatch.Detail);
  for (const CoinShortage::Seat& seat : out.seats) {
    table::ChatBar bar(c.form);
    bar.ClearSysmsg(0);
    bar.AddSysmsg(0, seat.line);
    c.session.cd.NotReady();
    if (seat.own) OwnSeatOut(c, out.dialogText);
  }
  if (c.session.cmdLine.watchMode) {
    c.sessionCalls.EndProgramAfter(kWatchEndsText);
  }
}

}  // namespace

void OnSeatState(Context& c, const Record& m) {
  const std::optional<SeatState> s = ReadSeatState(m);
  if (!s) return;
  ApplyKeepAlive(KeepAliveAfter(m, c.states.cards.custom[0].seat, c.states.hand.handDealt),
                 c.session);
  c.game.OnSeatState(*s);
  if (s->form >= 3) CoinsShort(c, *s);
}

}  // namespace dispatch
