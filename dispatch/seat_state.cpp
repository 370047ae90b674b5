// Table start and coin shortage, command 16: the hand's engine stops the 3-2-1 countdown, starts
// the table (the seat-shuffle screen, the wealth multiplier) or ends the hand on a coin shortage;
// a coin shortage names the players out of coins and, when the own seat is among them, ends the
// session at the table.
#include "dispatch/keep_alive.h"
#include "dispatch/notice_rules.h"
#include "dispatch/routes.h"
#include "dispatch/session_end.h"
#include "table/chat_bar.h"
#include "table/seat_panel.h"

namespace dispatch {
namespace {


// Another seat emptied when the own seat runs out of coins.
void ClearSeat(Context& c, int j) {
  c.session.cd.NotReady();
  table::SeatPanel panel(c.form, j);
  panel.HideReadyMark();
  c.states.dispatch.seatReady[static_cast<size_t>(j)] = false;
  panel.Clear();
  table::ChatBar(c.form).ClearSysmsg(0);
  c.states.cards.SeatEmptied(j);
  ClearDetailKeeping(c.states.dispatch.Detail[j], {.spareValue4 = true});
  panel.HideVipBadge();
  c.states.economy.SeatEmptied(j);
  c.scoreWindows.ClearHeroSeat(j);
  c.scoreWindows.ClearScoreSeat(j);
  if (c.states.economy.PropState > 0) c.calls.plugin.ClearUser(static_cast<int16_t>(j));
}

void OwnSeatOut(Context& c, const std::string& dialogText) {
  c.sessionCalls.Meet(session::SessionEvent::kKick);
  c.states.economy.ScoreBoardWaits(c.sessionCalls.Clock().TickMs());
  // The text goes in also while the window is minimised: EndGameSession shows the dialog.
  c.dialogs.SetOtherExitText(dialogText);
  if (c.form.WindowState() != 1) c.dialogs.RaiseOtherExit();
  for (int j = 1; j < 4; ++j) {
    if (!c.states.cards.custom[j].name.empty()) ClearSeat(c, j);
  }
  EndGameSession(c);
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
