#include "dispatch/session_end.h"

#include "platform/waits.h"

namespace dispatch {
namespace {

constexpr float kResultWindowsWait = 2;

}  // namespace

void StopTableSession(Context& c) {
  session::State& st = c.session;
  st.cd.readyCountdownOn = false;
  st.DisconnectMonitor = false;
  st.linkCheckTicks = 0;
  c.n.hand.InGame = false;
  st.cd.readyDone = false;
}

void ClosePluginAtEnd(Context& c) {
  if (c.n.table.resultMode == 1) {
    c.n.table.propExitPending = true;
  } else if (c.n.economy.PropState > 0) {
    c.n.economyCalls.ExitGameDll(0);
  }
}

void EndGameSession(Context& c) {
  for (int j = 1; j < 4; ++j) {
    if (platform::Image* ok = c.form.OK.Find(j)) ok->SetVisible(false);
    if (platform::Image* portrait = c.form.Tou.Find(j)) portrait->SetPicture(QImage());
    c.n.tableCalls.ClearSysmsg(0);
    c.n.cards.custom[j].name.clear();
    // The dialect, the VIP level, the account, the name tag and the dialect code stay.
    PlayerDetail& d = c.st().Detail[j];
    PlayerDetail cleared;
    cleared.dialect = std::move(d.dialect);
    cleared.vip = d.vip;
    cleared.uid = std::move(d.uid);
    cleared.nameTag = std::move(d.nameTag);
    cleared.dialectCode = std::move(d.dialectCode);
    cleared.spareValue4 = d.spareValue4;
    cleared.watchValue = d.watchValue;
    d = std::move(cleared);
  }
  c.flow.transport.socket().Close();
  const bool minimised = c.form.WindowState() == 1;
  if (!minimised) c.calls.results.ShowResultWindows();
  platform::SleepSeconds(c.flow.transport.clock(), kResultWindowsWait);
  session::ResetNetQueues(c.session);
  c.st().SeatedCount = 0;
  c.dialogs.RaiseOtherExit();
}

}  // namespace dispatch
