// Player left, command 21: empties the seat of the player who left, shows a kept notice, starts
// the ready countdown and the keep-alive; ends the program when the record names the own
// account or the client only watches.
#include <cmath>

#include "dispatch/keep_alive.h"
#include "dispatch/records.h"
#include "dispatch/routes.h"
#include "dispatch/seat_rules.h"
#include "dispatch/session_end.h"
#include "table/finishing_marks.h"
#include "table/table_animation.h"
#include "table/wealth_display.h"

namespace dispatch {
namespace {

constexpr const char* kLeftText = "退出了游戏 ";

// "9:5:30": hours, minutes and seconds of the day without leading zeros.
std::string TimeOfDay(double seconds) {
  const int s = static_cast<int>(std::floor(seconds));
  return std::to_string(s / 3600) + ":" + std::to_string(s / 60 % 60) + ":" +
         std::to_string(s % 60);
}

// The seat of a player who left: the leave line, the seat emptied, the wealth multiple without it.
void SeatLeft(Context& c, int p) {
  table::MainForm& f = c.form;
  State& state = c.states.dispatch;
  c.session.cd.NotReady();
  if (state.SeatedCount > 0) --state.SeatedCount;
  social::WriteLogAndTicker(
      c.log,
      state.Detail[p].username + kLeftText + TimeOfDay(c.sessionCalls.Clock().SecondsOfDay()),
      social::kPlayerLeftRules);
  c.seats.Empty(p, {.dialect = true, .spareValue4 = true});
  // Twice on purpose, the second after the history's seat: plug-ins are built against this pair.
  if (c.states.economy.PropState > 0) c.calls.plugin.ClearUser(static_cast<int16_t>(p));
  table::WealthDisplay display(f, state);
  if (state.isWealthMutiple != 0) {
    c.states.cards.seatWealth[p] = 0;
    const WealthDisplay wealth = ShowWealth(c.states.cards);
    state.wealthCaption = wealth.caption;
    display.ShowCaption();
    display.SetShown(wealth.shown);
  } else {
    display.SetShown(false);
  }
}

void ShowPendingNotice(Context& c) {
  State& state = c.states.dispatch;
  if (!state.pendingNotice.empty() && state.pendingNoticeOn != 0) {
    social::WriteLogAndTicker(c.log, state.pendingNotice,
                              social::NoticeRules(c.form.TableScale().x));
  }
  state.ForgetPendingNotice();
}

}  // namespace

void OnPlayerLeft(Context& c, const Record& m) {
  const std::optional<PlayerLeft> left = ReadPlayerLeft(m);
  if (!left) return;
  State& state = c.states.dispatch;
  c.game.HandOff();
  state.stopCountdown = false;
  c.states.hand.ForgetPassedA();
  c.states.tableSteps.AllowFreeLeave();
  table::FinishingMarks(c.form).HideAll();
  state.ForgetFinishTexts();
  c.calls.panels.TakeDownShuffleScreen();

  const bool watchMode = c.session.cmdLine.watchMode;
  const LeftOutcome out = DecidePlayerLeft(*left, c.states.cards, state.g_bTimeLimit, watchMode,
                                           c.states.table.hiddenPlay);
  if (out.ownAccount) return c.sessionCalls.RestoreHallAndEnd();
  for (int p = 1; p < 4; ++p) {
    if (out.cleared[p]) SeatLeft(c, p);
  }
  ShowPendingNotice(c);

  // The limit frees the start button and starts the ready countdown; the record arms it again
  // below, for the next player leaving.
  if (out.timeLimitEnded) {
    c.states.tableSteps.FreeStartButton();
    c.session.cd.NotReady();
    if (out.countdownSecs > 0) c.game.StartReadyCountdown(out.countdownSecs);
  }
  ApplyKeepAlive(KeepAlive::kStartIfStopped, c.session);
  if (c.states.table.aniPlaying) {
    table::TableAnimation animation(c.form);
    animation.Stop();
    animation.Rewind();
  }
  state.g_bTimeLimit = true;
  if (watchMode) {
    c.sessionCalls.EndProgramAfter(kWatchEndsText);
  }
}

}  // namespace dispatch
