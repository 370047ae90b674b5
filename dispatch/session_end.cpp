/*
 * Takes the table down at a forced end: seats and connection first, then the result windows, a
 * pause and the exit dialog.
 */
#include "dispatch/session_end.h"

#include "platform/waits.h"
#include "table/chat_bar.h"

namespace dispatch {
namespace {

constexpr float kResultWindowsWait = 2;

}  // namespace

void ShowHistoryWindow(Context& c) {
  hand::HeroForm& hero = c.scoreWindows.Hero();
  c.dialogs.Centre(hero);
  hero.Show();
}

void ClosePluginAtEnd(Context& c) {
  if (c.states.table.resultMode == 1) {
    c.states.tableSteps.PluginExitsAfterResult();
  } else if (c.states.economy.PropState > 0) {
    c.calls.economy.ExitGameDll(0);
  }
}

void EndGameSession(Context& c, bool historyShown, SeatKept kept) {
  // Starts at 1: the own seat, 0, is not emptied here.
  for (int j = 1; j < 4; ++j) c.seats.Empty(j, kept);
  table::ChatBar(c.form).ClearSysmsg(0);
  c.sessionCalls.CloseSocket();
  const bool minimised = c.form.Minimized();
  if (!minimised) {
    if (!historyShown) ShowHistoryWindow(c);
    hand::ScoreForm& score = c.scoreWindows.Score();
    score.Show();
    c.dialogs.Centre(score);
    c.scoreWindows.Hero().ZOrder(0);
    score.ZOrder(0);
  }
  // The wait also runs while minimised, when no result window was shown.
  platform::SleepSeconds(c.sessionCalls.Clock(), kResultWindowsWait);
  c.session.RecvRing.Empty();  // what the old stream sent; the send queue ended with the session
  c.states.dispatch.SeatedCount = 0;
  // Raised last, since the result windows were brought forward before the wait.
  c.dialogs.RaiseOtherExit();
}

}  // namespace dispatch
