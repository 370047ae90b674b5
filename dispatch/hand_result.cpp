// Hand result records, command 9, four a hand: each ends the interactive part of the hand (the
// turn clock and the count badges go, the plug-in's records are held back from the first), and
// goes to the result display, or, while the props plug-in shows its own end-of-hand round first,
// waits with the others of the hand for that round to end. Then the economy's step, the table
// window brought back when the player hid it during the hand, and the plug-in's label on top.
#include "dispatch/routes.h"
#include "table/card_counts.h"
#include "table/finishing_marks.h"
#include "table/level_board.h"
#include "table/turn_clock.h"

namespace dispatch {

void OnHandResult(Context& c, const Record& m) {
  session::State& st = c.session;
  table::MainForm& f = c.form;
  table::State& table = c.n.table;
  economy::State& economy = c.n.economy;
  st.HoldForResult();
  table.HandResultArrived();
  table::FinishingMarks(f).HideFifthBadge();
  table::LevelBoard(f).HideHandLevel();
  table::CardCounts(f).HideAll();
  st.cd.HandResultArrived();
  table::TurnClock(c.form).Hide();
  c.turn.StopClock();
  for (int k = 0; k < 4; ++k) {
    c.scoreWindows.Score.State[k].Clear();
    c.scoreWindows.Score.State[k + 4].Clear();
  }

  if (economy.PropState > 0) {
    // The plug-in's round comes first; its end hands the held records to the display.
    table.ResultWaitsForPlugin();
    economy.ResultGoesToPlugin();
    c.calls.plugin.InitShowEnd();
    economy.ResultHeldForPlugin(m);
    st.ResultWaitsForPlugin();
  } else {
    c.hand.SuanFen(m);
  }
  c.st().SeatedCount = 0;
  c.turn.HandResult();
  c.calls.economy.OnHandResult();

  if (table.restoreAtHandEnd) {
    f.SetWindowState(0);
    c.sessionCalls.RestoreHallWindow();
    if (c.sessionCalls.Ended()) return;
    f.SetFocus();
    table.RestoredAtHandEnd();
    if (table.autoPlayOn) {
      c.autoPlay.Hide();
      table.AutoPlaySwitchedOff();
    }
  }
  c.calls.economy.PropLabelToFront();
}

}  // namespace dispatch
