// Hand result records, command 9, four a hand: the plug-in's records are held back from the
// first; while the props plug-in shows its own end-of-hand round first, the record waits with
// the others of the hand for that round to end. The hand's engine ends the interactive part of
// the hand and shows the result; then the economy's step and the plug-in's label on top.
#include "dispatch/routes.h"

namespace dispatch {

void OnHandResult(Context& c, const Record& m) {
  const bool pluginFirst = c.states.economy.PropState > 0;
  c.session.HandResultArrived(pluginFirst);
  if (pluginFirst) {
    // The plug-in's round comes first; its end hands the held records to the display.
    c.states.tableSteps.ResultHeldForPlugin();
    c.states.economy.ResultHeldForPlugin(m);
    c.calls.plugin.InitShowEnd();
  }
  c.game.OnHandResult(m, pluginFirst);
  if (c.sessionCalls.Ended()) return;
  c.states.dispatch.SeatedCount = 0;
  c.calls.economy.OnHandResult();
  c.calls.economy.PropLabelToFront();
}

}  // namespace dispatch
