// The relogin result, command 29: back online, or the end after a notice.
#include "dispatch/login_rules.h"
#include "dispatch/routes.h"
#include "table/chat_bar.h"
#include "table/table_animation.h"

namespace dispatch {

void OnReloginResult(Context& c, const Record& m) {
  const std::optional<uint8_t> result = ReadReloginResult(m);
  if (!result) return;
  // The answer to a connection an attempt has replaced since: the new one's relogin has not gone
  // out yet, and its own answer will come.
  if (!c.session.loginOut) return;
  const int16_t PropState = c.states.economy.PropState;
  const ReloginOutcome out = DecideReloginResult(*result, PropState, c.form.Minimized());
  if (out.accepted) {
    // The link is watched again (the attempts go on until a tick finds it standing).
    c.session.ReloginAccepted();
    // What waited for the link goes out.
    c.sessionCalls.Meet(session::SessionEvent::kReloginAccepted);
    table::ChatBar bar(c.form);
    bar.ClearSysmsg(0);
    bar.ClearSysmsg(1);
    bar.AddSysmsg(0, kReconnectingPleaseWaitText);
    if (c.states.table.aniPlaying) {
      table::TableAnimation animation(c.form);
      animation.Stop();
      animation.Rewind();
    }
    if (PropState > 0) c.calls.economy.RecState(true);
    return;
  }
  c.sessionCalls.Meet(session::SessionEvent::kReloginRefused);
  if (out.exitPlugin) c.calls.economy.ExitGameDll(0);
  if (out.showDialog) c.dialogs.ShowOtherExit(kReloginFailedText);
  c.sessionCalls.RestoreHallAndEnd();
}

}  // namespace dispatch
