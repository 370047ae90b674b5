// Player information, command 20: seats a player, fills his seat panel and player card, tells
// the props plug-in and, with four players seated, readies the table for the first hand.
#include "dispatch/records.h"
#include "dispatch/routes.h"
#include "dispatch/seat_rules.h"
#include "economy/gold.h"
#include "table/chat_bar.h"
#include "table/seat_panel.h"
#include "table/wealth_display.h"

namespace dispatch {
namespace {

constexpr const char* kStartsSoonText = "游戏将在15秒内开始";

// The seat taken: the plug-in's old player cleared, the account and the wealth multiple, the
// details; then the plug-in started and told of the player.
void TakeSeat(Context& c, const PlayerInfo& info, int s) {
  State& state = c.states.dispatch;
  economy::State& economy = c.states.economy;
  if (s > 0 && economy.PropState > 0) c.calls.plugin.ClearUser(static_cast<int16_t>(s));
  cards::SeatRecord& seat = c.states.cards.custom[s];
  seat.name = info.detail.uid;
  if (s != 0) seat.seat = info.describedSeat & 15;  // the own seat bit is known already
  if (const auto wealth = TakeWealthMultiple(info, s, state.isWealthMutiple, c.states.cards)) {
    table::WealthDisplay display(c.form, state);
    if (!wealth->caption.empty()) {
      state.wealthCaption = wealth->caption;
      display.ShowCaption();
    }
    display.SetShown(wealth->shown);
  }
  PlayerDetail& d = state.Detail[s];
  d = info.detail;

  if (!info.pluginOff) {
    if (economy.PropState == 0) c.calls.plugin.InitGameDll();
  } else {
    // A running plug-in is stopped before it is switched off for the run.
    if (economy.PropState > 0) c.calls.plugin.ExitStayingAtTable();
    economy.PluginOffForRun();
  }
  if (c.calls.plugin.Exists() && economy.PropState > 0 && d.gold > 0) {
    const PluginUser user{d.username,         seat.name, seat.seat, static_cast<int16_t>(s),
                          d.memberLevel != 0, d.sex,     d.nameTag, d.avatarCode};
    if (!c.calls.plugin.SetUserinfo(user)) {
      c.calls.plugin.ExitStayingAtTable();
      economy.PluginOffForRun();
    }
  }
}

// The seat shown: the panel, the ready mark, the tournament roster, the player card.
void ShowSeat(Context& c, const PlayerInfo& info, int s) {
  State& state = c.states.dispatch;
  table::MainForm& f = c.form;
  table::SeatPanel panel(f, s);
  const PlayerDetail& d = state.Detail[s];
  const uikit::PicIds& ids = f.PicIds();
  panel.ShowPortrait();
  panel.SetReadyPicture(uikit::PicNumber(ids.ReadyPicId[GoldTier(d.gold)]));
  if (info.ready) {
    panel.ShowReadyMark();
    state.seatReady[static_cast<size_t>(s)] = true;
  }
  for (const tournament::RosterEntry& row : c.states.tournament.tableRoster) {
    if (row.name != d.uid) continue;
    panel.SetStanding(row.score, row.sort);
    break;
  }
  if (state.seatReady[1] && state.seatReady[2] && state.HandStarted == 0) c.game.ReadyTable();

  const int avatar = AvatarIndex(d.avatarCode);
  panel.SetPortrait(uikit::PicNumber(ids.AvatarPicId[avatar]));
  panel.SetName("[" + d.nameTag + "] " + d.username, NameColour(d.vip));
  if (d.vip >= 1 && d.vip <= 6) {
    panel.ShowVipBadge(d.vip * 4 + economy::State::kVipPictureBase);
    c.states.economy.VipBadgeShown(s, c.sessionCalls.Clock().TickMs(),
                                   c.session.TimerBong.Interval());
  } else {
    panel.HideVipBadge();
  }
  panel.SetCash(economy::GoldCaption(d.gold));
  panel.SetLevel(d.levelName);
  panel.LabelsToFront();
  c.scoreWindows.ShowSeatPlayer(s, d.username, avatar);
  state.seatAvatar[s] = {d.username, std::to_string(avatar)};
}

}  // namespace

void OnPlayerInfo(Context& c, const Record& m) {
  const std::optional<PlayerInfo> info = ReadPlayerInfo(m);
  if (!info) return;
  const std::optional<InfoSeat> where = SeatOfPlayerInfo(*info, c.states.cards.custom[0].seat);
  if (!where) return;
  State& state = c.states.dispatch;

  c.calls.panels.TakeDownShuffleScreen();
  ++state.playerInfoCount;
  c.states.cards.custom[0].seat = where->ownSeat;
  const int s = where->seat;
  if (s == 0) c.states.tableSteps.FreeStartButton();
  ++state.SeatedCount;
  if (state.SeatedCount == 4 && state.HandStarted == 0) {
    c.form.SetWindowState(0);
    c.sessionCalls.MinimizeHallWindow();
    if (c.sessionCalls.Ended()) return;  // the hall is gone
    c.form.SetFocus();
  }
  TakeSeat(c, *info, s);
  ShowSeat(c, *info, s);

  if (state.SeatedCount == 4 && !c.session.cd.readyDone) {
    c.game.ReadyTable();
    table::ChatBar bar(c.form);
    bar.ClearSysmsg(0);
    bar.AddSysmsg(0, kStartsSoonText);
  }
  if (state.playerInfoCount == 4) c.states.tableSteps.AllPlayersKnown();
}

}  // namespace dispatch
