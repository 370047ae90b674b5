#include "dispatch/session_end.h"

#include "dispatch/seat_rules.h"
#include "platform/waits.h"
#include "table/chat_bar.h"
#include "table/seat_panel.h"

namespace dispatch {
namespace {

constexpr float kResultWindowsWait = 2;

}  // namespace

void ClearDetailKeeping(PlayerDetail& d, DetailKept keep) {
  std::string dialect = std::move(d.dialect);
  const int16_t vip = d.vip;
  const double spareValue4 = d.spareValue4;
  ClearDetail(d);
  if (keep.dialect) d.dialect = std::move(dialect);
  if (keep.vip) d.vip = vip;
  if (keep.spareValue4) d.spareValue4 = spareValue4;
}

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

void EndGameSession(Context& c) {
  for (int j = 1; j < 4; ++j) {
    table::SeatPanel panel(c.form, j);
    panel.HideReadyMark();
    c.states.dispatch.seatReady[static_cast<size_t>(j)] = false;
    panel.ClearPortrait();
    table::ChatBar(c.form).ClearSysmsg(0);
    c.states.cards.SeatEmptied(j);
    ClearDetailKeeping(c.states.dispatch.Detail[j],
                       {.dialect = true, .vip = true, .spareValue4 = true});
  }
  c.sessionCalls.CloseSocket();
  const bool minimised = c.form.Minimized();
  if (!minimised) {
    ShowHistoryWindow(c);
    hand::ScoreForm& score = c.scoreWindows.Score();
    score.Show();
    c.dialogs.Centre(score);
    c.scoreWindows.Hero().ZOrder(0);
    score.ZOrder(0);
  }
  platform::SleepSeconds(c.sessionCalls.Clock(), kResultWindowsWait);
  c.session.RecvRing.Empty();  // what the old stream sent; the send queue ended with the session
  c.states.dispatch.SeatedCount = 0;
  c.dialogs.RaiseOtherExit();
}

}  // namespace dispatch
