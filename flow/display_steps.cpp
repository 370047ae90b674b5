/*
 * Carries out the timed displays and the props plug-in's requests a small piece per call, keeping
 * progress in flags, counters and due times in the shared states. The poll step drains the
 * plug-in's queue, then handles a held hand result, then the chest countdown, so a request taken
 * first can affect the steps after it. NextDisplayWork reads the same emoticon and badge due times
 * that EmoticonAndVip tests, so the two must change together.
 */
#include "flow/display_steps.h"

#include "economy/chest_round.h"
#include "flow/prop_requests.h"
#include "session/send_queue.h"
#include "table/main_buttons.h"
#include "table/seat_panel.h"
#include "table/table_keys.h"

namespace flow {
namespace {

// The chest countdown counts ticks, not clock time, so its seconds are true only at a 50 ms tick.
constexpr int kChestTicksPerSecond = 20;

}  // namespace

DisplaySteps::DisplaySteps(session::State& st, DisplayOwners o, platform::Clock& clock)
    : st_(st), o_(o), clock_(clock) {}

// Each display wakes the loop at its next step: the blink's, the emoticons' end, the economy's
// displays', each VIP badge's next frame, the tournament clock's next second.
platform::Work NextDisplayWork(const DisplayOwners& o, platform::Clock& clock,
                               const session::State& st) {
  const social::State& s = o.states.social;
  const economy::State& e = o.states.economy;
  const uint32_t now = clock.TickMs();
  platform::Work next{platform::kNoDeadline, ""};
  if (s.blinkOn) next = {platform::MsUntil(st.blinkDueMs, now), "chat blink"};
  if (s.DBQS_flag) {
    next = platform::Sooner(next, {platform::MsUntil(s.emoticonsEndMs, now), "emoticon"});
  }
  next = platform::Sooner(next, o.economyModule.NextTickWork(now));
  if (e.vipAnimOn) {
    for (int i = 0; i < 4; ++i) {
      // EmoticonAndVip does not advance a hidden badge's due time; once past, it would ask for
      // work at once on every pass.
      if (!table::SeatPanel(o.form, i).VipBadgeShown()) continue;
      next = platform::Sooner(next, {platform::MsUntil(e.vipFrameDue[i], now), "VIP badge"});
    }
  }
  return platform::Sooner(
      next, {o.tournamentModule.MsUntilClockPass(now, st.isOnline), "tournament clock"});
}

void DisplaySteps::PerTickWork() {
  o_.tournamentModule.PerTick(clock_.TickMs(), st_.isOnline);
  o_.economyModule.PerTickWork();
}

void DisplaySteps::ChatBlink() {
  if (!o_.states.social.blinkOn) return;
  const int16_t count = o_.states.social.blinkCount;
  if (count <= 0) return EndChatBlink();
  // Even counts light the button: from 4 the calls go lit, plain, lit, plain, and the fifth ends
  // the blink.
  table::MainButtons(o_.form).LightChatButton(count % 2 == 0);
  --o_.states.social.blinkCount;
}

// The session's table also calls this when an event cuts the blink short, possibly while the
// button is lit.
void DisplaySteps::EndChatBlink() {
  table::MainButtons(o_.form).LightChatButton(false);
  o_.states.social.EndChatBlink();
}

void DisplaySteps::PropPollSteps() {
  const economy::State& e = o_.states.economy;
  if (!e.propPollOn) return;
  if (e.PropState > 0) DrainPropQueue();
  if (st_.handEndShowOn) HandEndDisplay();
  if (e.chestCountdownOn) ChestCountdown();
}

// A leave needs the queued requests only, so no held result is shown and no chest tick is counted
// here.
void DisplaySteps::TakePropRequests() {
  if (o_.states.economy.propPollOn && o_.states.economy.PropState > 0) DrainPropQueue();
}

void DisplaySteps::DrainPropQueue() {
  economy::PluginBridge& plugin = o_.economyModule.plugin;
  // The count is taken once, so a request queued while these are handled waits for the next call.
  const int16_t n = plugin.CheckSendBuff();
  for (int i = 0; i < n; ++i) {
    if (o_.states.economy.PropState <= 0) return;  // the rest stay queued in the plug-in
    const economy::PropRequest item = plugin.GetSendBuff();
    const PropAction action = DecidePropRequest(item);
    switch (action.kind) {
      case PropAction::kNone:
        break;
      case PropAction::kSystemMessage:
        plugin.ShowPropSysMsg(item.text);
        break;
      case PropAction::kNotice:
        plugin.ShowPropNotice(item.text, item.geometry, item.style);
        break;
      case PropAction::kSendRecord: {
        session::Record r;
        // std::copy checks no length: item.record must fit in a session::Record.
        std::copy(item.record.begin(), item.record.end(), r.begin());
        session::SendMsg(st_, o_.states, r);
        break;
      }
      case PropAction::kPrivateChat:
        o_.chat.StartPrivateChat(action.number);
        break;
      case PropAction::kPressKey:
        table::PressKey(o_.form, action.number);
        break;
      case PropAction::kInfoCard:
        o_.form.ShowInfoCard(action.number);
        break;
    }
  }
}

void DisplaySteps::ShowResult() {
  o_.game.ShowSavedResults();
  if (o_.states.economy.PropState > 0) o_.economyModule.plugin.InitShowNext(false);
}

void DisplaySteps::HandEndDisplay() {
  economy::State& e = o_.states.economy;
  if (e.chestRoundOn) return;  // the round's end shows the result
  if (e.PropState <= 0 || !o_.states.dispatch.chestShowPending) {
    st_.HeldResultsDone();
    ShowResult();
    return;
  }
  // No state has changed yet, so returning here leaves the same conditions for the next tick. The
  // pending flags are cleared only once the score is in.
  if (o_.economyModule.plugin.GetScoreInfo(e.score) != 1) return;  // asked again next tick
  o_.states.dispatch.ChestShowHandled();
  st_.HeldResultsDone();
  e.chestPicked = false;  // no chest picked yet
  // In state 2 the results are not shown here, because the chest pick comes first.
  if (e.PropState == 2) {
    o_.economyModule.plugin.StartChestPick();
  } else {
    ShowResult();
  }
}

void DisplaySteps::ChestCountdown() {
  economy::State& e = o_.states.economy;
  economy::PluginBridge& plugin = o_.economyModule.plugin;
  if (++e.chestTicks < kChestTicksPerSecond) return;
  e.chestTicks = 0;
  --e.chestSeconds;
  // A pick is noticed only on a full second, so up to 19 ticks may pass first; the caption is then
  // left as it is.
  if (e.chestPicked) {
    e.chestCountdownOn = false;
    return;
  }
  // The seconds first, then what the player is to do, as the round's start showed it.
  const std::string seconds = std::to_string(e.chestSeconds) + "\r\n";
  if (e.chestTakesPart) {
    plugin.SetPropCaption(seconds + "请选择一个宝箱打开");
    // From 10 seconds the captions run 9 down to 0, and at 0, after 200 ticks, a random chest is
    // opened for the player.
    if (e.chestSeconds <= 0) {
      e.chestCountdownOn = false;
      plugin.OpenChest(economy::RandomChestIndex(rng_));
    }
  } else {
    plugin.SetPropCaption(seconds + "请等待玩家打开宝箱");
    // A player who only watches stops earlier: from 10 seconds this is reached after 8, and -1 is
    // passed in place of a chest index.
    if (e.chestSeconds <= 2) {
      e.chestCountdownOn = false;
      plugin.OpenChest(-1);
    }
  }
}

void DisplaySteps::EmoticonAndVip() {
  const uint32_t now = clock_.TickMs();
  social::State& s = o_.states.social;
  if (s.DBQS_flag && platform::MsUntil(s.emoticonsEndMs, now) == 0) {
    o_.chat.ClearEmoticons();
    s.DBQS_flag = false;
  }
  economy::State& e = o_.states.economy;
  if (!e.vipAnimOn) return;
  for (int i = 0; i < 4; ++i) {
    table::SeatPanel badge(o_.form, i);
    if (!badge.VipBadgeShown() || platform::MsUntil(e.vipFrameDue[i], now) != 0) continue;
    const int16_t frame = e.NextVipFrame(i, now, st_.TimerBong.Interval());
    const int16_t vip = o_.states.dispatch.Detail[i].vip;
    if (vip >= 1 && vip <= 6) {
      // Each level has four pictures in a row: level 1 starts at the base plus 4, level 2 at plus
      // 8. A frame outside 0 to 3 would show another level's picture.
      badge.SetVipFrame(vip * 4 + economy::State::kVipPictureBase + frame);
    } else {
      // Once hidden, the badge is skipped here and in NextDisplayWork.
      badge.HideVipBadge();
    }
  }
}

}  // namespace flow
