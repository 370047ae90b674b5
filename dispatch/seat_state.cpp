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
  c.st().seatReady[static_cast<size_t>(j)] = false;
  panel.Clear();
  table::ChatBar(c.form).ClearSysmsg(0);
  c.n.cards.SeatEmptied(j);
  ClearDetailKeeping(c.st().Detail[j], {.spareValue4 = true});
  panel.HideVipBadge();
  c.n.economy.SeatEmptied(j);
  c.scoreWindows.ClearHeroSeat(j);
  c.scoreWindows.ClearScoreSeat(j);
  if (c.n.economy.PropState > 0) c.calls.plugin.ClearUser(static_cast<int16_t>(j));
}

void OwnSeatOut(Context& c, const std::string& dialogText) {
  c.sessionCalls.Meet(session::SessionEvent::kKick);
  c.n.economy.scorePanelPending = true;  // the score board waits from now
  c.n.economy.scorePanelTime = c.sessionCalls.Clock().TickMs();
  // The text goes in also while the window is minimised: EndGameSession shows the dialog.
  c.dialogs.SetOtherExitText(dialogText);
  if (c.form.WindowState() != 1) c.dialogs.RaiseOtherExit();
  for (int j = 1; j < 4; ++j) {
    if (!c.n.cards.custom[j].name.empty()) ClearSeat(c, j);
  }
  EndGameSession(c);
  c.sessionCalls.LeaveTable();
  ClosePluginAtEnd(c);
}

// The seats out of coins, each with its line, which replaces the one before; the own seat's
// ends the session at the table. The hand's engine has ended the hand.
void CoinsShort(Context& c, const SeatState& s) {
  const CoinShortage out = DecideCoinShortage(s, c.n.cards.custom[0].seat, c.st().Detail);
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
  ApplyKeepAlive(KeepAliveAfter(m, c.n.cards.custom[0].seat, c.n.hand.handDealt), c.session);
  c.game.OnSeatState(*s);
  if (s->form >= 3) CoinsShort(c, *s);
}

}  // namespace dispatch
