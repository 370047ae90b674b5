// Hand result records, command 9, four a hand: the plug-in's records are held back from the
// first; while the props plug-in shows its own end-of-hand round first, the record waits with
// the others of the hand for that round to end. The hand's engine ends the interactive part of
// the hand and shows the result; then the economy's step and the plug-in's label on top.
#include "dispatch/routes.h"

namespace dispatch {

void OnHandResult(Context& c, const Record& m) {
  session::State& st = c.session;
  economy::State& economy = c.states.economy;
  // The first result holds the plug-in's records (none held yet) and a player-left record back.
  if (!st.HoldLeaveMsg) {
    st.holdPropMsg1 = st.holdPropMsg2 = true;
    st.HeldPropMsg1.fill(0);
    st.HeldPropMsg2.fill(0);
    st.HoldLeaveMsg = true;
  }
  const bool pluginFirst = economy.PropState > 0;
  if (pluginFirst) {
    // The plug-in's round comes first; its end hands the held records to the display.
    c.states.tableSteps.ResultHeldForPlugin();
    economy.score = {};
    c.calls.plugin.InitShowEnd();
    economy.savedResults.Push(m);
    st.handEndShowOn = true;
  }
  c.game.OnHandResult(m, pluginFirst);
  if (c.sessionCalls.Ended()) return;
  c.states.dispatch.SeatedCount = 0;
  c.calls.economy.OnHandResult();
  c.calls.economy.PropLabelToFront();
}

}  // namespace dispatch
