// Forced exit, command 22: the history shows, the plug-in shuts down, the session at the table
// ends and frmOtherExit waits with the server's text.
#include "dispatch/records.h"
#include "dispatch/routes.h"
#include "dispatch/session_end.h"
#include "platform/waits.h"

namespace dispatch {
namespace {

constexpr float kHistoryWait = 2;

}  // namespace

void OnKick(Context& c, const Record& m) {
  const std::optional<std::string> text = ReadKick(m);
  if (!text) return;
  c.sessionCalls.Meet(session::SessionEvent::kKick);
  const bool historyShown = !c.form.Minimized();
  if (historyShown) {
    ShowHistoryWindow(c);
    platform::SleepSeconds(c.sessionCalls.Clock(), kHistoryWait);
  }
  ClosePluginAtEnd(c);
  // The text goes in also while the window is minimised: the dialog shows it either way.
  c.dialogs.SetOtherExitText(*text);
  c.session.cd.NotReady();
  // The table's last view of the seats stays behind the dialog, with the history shown and the
  // seats' heads in it.
  EndGameSession(c, historyShown,
                 {.dialect = true,
                  .spareValue4 = true,
                  .panel = {.captions = true, .vipBadge = true},
                  .resultHeads = true,
                  .pluginUser = true});
  c.sessionCalls.LeaveTable();
}

}  // namespace dispatch
