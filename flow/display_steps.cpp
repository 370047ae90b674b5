#include "flow/display_steps.h"

#include "economy/chest_round.h"
#include "flow/prop_requests.h"
#include "session/send_queue.h"
#include "table/main_buttons.h"
#include "table/seat_panel.h"
#include "table/table_keys.h"

namespace flow {
namespace {

constexpr int kEmoticonTicks = 60;  // 3 seconds
constexpr int kChestTicksPerSecond = 20;

}  // namespace

DisplaySteps::DisplaySteps(session::State& st, DisplayOwners o, platform::Clock& clock)
    : st_(st), o_(o), clock_(clock) {}

// The blink and the emoticons count ticks while they run; each VIP badge wakes the loop for its
// next frame, the tournament clock for its next second.
platform::Work NextDisplayWork(const DisplayOwners& o, platform::Clock& clock,
                               const session::State& st) {
  const economy::State& e = o.states.economy;
  if (o.states.social.blinkOn) return {0, "chat blink"};
  if (o.states.social.DBQS_flag) return {0, "emoticon"};
  if (const char* source = e.TickWorkSource()) return {0, source};
  const uint32_t now = clock.TickMs();
  platform::Work next{platform::kNoDeadline, ""};
  if (e.vipAnimOn) {
    for (int i = 0; i < 4; ++i) {
      if (!table::SeatPanel(o.form, i).VipBadgeShown()) continue;
      next = platform::Sooner(next, {e.MsUntilVipFrame(i, now), "VIP badge"});
    }
  }
  return platform::Sooner(
      next, {o.tournamentModule.MsUntilClockPass(now, st.isOnline), "tournament clock"});
}

void DisplaySteps::PerTickWork() {
  o_.tournamentModule.PerTick(clock_.TickMs(), st_.isOnline);
  o_.economyModule.PerTickWork();
  ++o_.states.social.DBQS_Num;  // one tick more since the emoticon display
}

void DisplaySteps::ChatBlink() {
  if (!o_.states.social.blinkOn) return;
  const int16_t count = o_.states.social.blinkCount;
  if (count <= 0) {
    table::MainButtons(o_.form).LightChatButton(false);
    o_.states.social.EndChatBlink();
    st_.blinkTicks = 0;
    return;
  }
  table::MainButtons(o_.form).LightChatButton(count % 2 == 0);
  --o_.states.social.blinkCount;
}

void DisplaySteps::PropPollSteps() {
  const economy::State& e = o_.states.economy;
  if (!e.propPollOn) return;
  if (e.PropState > 0) DrainPropQueue();
  if (st_.handEndShowOn) HandEndDisplay();
  if (e.chestCountdownOn) ChestCountdown();
}

void DisplaySteps::DrainPropQueue() {
  economy::PluginBridge& plugin = o_.economyModule.plugin;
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
    st_.handEndShowOn = false;
    ShowResult();
    return;
  }
  if (o_.economyModule.plugin.GetScoreInfo(e.score) != 1) return;  // asked again next tick
  o_.states.dispatch.ChestShowHandled();
  st_.handEndShowOn = false;
  e.chestPicked = false;  // no chest picked yet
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
  if (e.chestPicked) {
    e.chestCountdownOn = false;
    return;
  }
  // The seconds first, then what the player is to do, as the round's start showed it.
  const std::string seconds = std::to_string(e.chestSeconds) + "\r\n";
  if (e.chestTakesPart) {
    plugin.SetPropCaption(seconds + "请选择一个宝箱打开");
    if (e.chestSeconds <= 0) {
      e.chestCountdownOn = false;
      plugin.OpenChest(economy::RandomChestIndex(rng_));
    }
  } else {
    plugin.SetPropCaption(seconds + "请等待玩家打开宝箱");
    if (e.chestSeconds <= 2) {
      e.chestCountdownOn = false;
      plugin.OpenChest(-1);
    }
  }
}

void DisplaySteps::EmoticonAndVip() {
  social::State& s = o_.states.social;
  if (s.DBQS_Num >= kEmoticonTicks) {
    if (s.DBQS_flag) o_.chat.ClearEmoticons();
    // The count starts again.
    s.DBQS_flag = false;
    s.DBQS_Num = 0;
  }
  economy::State& e = o_.states.economy;
  if (!e.vipAnimOn) return;
  const uint32_t now = clock_.TickMs();
  for (int i = 0; i < 4; ++i) {
    table::SeatPanel badge(o_.form, i);
    if (!badge.VipBadgeShown() || e.MsUntilVipFrame(i, now) != 0) continue;
    const int16_t frame = e.NextVipFrame(i, now, st_.TimerBong.Interval());
    const int16_t vip = o_.states.dispatch.Detail[i].vip;
    if (vip >= 1 && vip <= 6) {
      badge.SetVipFrame(vip * 4 + economy::State::kVipPictureBase + frame);
    } else {
      badge.HideVipBadge();
    }
  }
}

}  // namespace flow
