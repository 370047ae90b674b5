/*
 * Runs the timed display work of the main loop in small steps, each guarded by a flag or counter
 * that lives in a neighbouring subsystem or the display state. PerTickWork advances the emoticon
 * counter that EmoticonAndVip later tests. PropPollSteps first drains the plug-in's queue, then
 * shows a waiting hand result, then counts down a chest pick, so an earlier step can change what a
 * later one finds in the same tick.
 */
#include "session/display_steps.h"

#include <cmath>
#include <cstdlib>

#include "session/send_queue.h"

namespace session {
namespace {

constexpr int kEmoticonTicks = 60;  // 3 seconds
constexpr int kVipFrameTicks = 10;
constexpr int kVipPictureBase = 1032;
constexpr int kChestTicksPerSecond = 20;

}  // namespace

// Reads a leading number and ignores what follows it: "3abc" gives 3, "2.5" gives 2 and "3.5"
// gives 4. Empty text, infinities and NaN give nullopt.
std::optional<int16_t> PropTextNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);
  // Tested after rounding and before the cast, which is undefined for a value out of range:
  // 32767.4 passes as 32767, 32767.5 rounds to 32768 and is refused.
  if (r < INT16_MIN || r > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(r);
}

DisplaySteps::DisplaySteps(DisplayState& ds, State& st, Peers& peers, Neighbours n)
    : ds_(ds), st_(st), peers_(peers), n_(n) {}

void DisplaySteps::PerTickWork() {
  n_.tournament.refreshLeftTime();
  n_.economy.PerTickWork();
  ++n_.social.DBQS_Num();
}

// The button is lit on even counts. From 2, the calls light it, darken it, then find 0 and switch
// the blink off with the button dark.
void DisplaySteps::ChatBlink() {
  if (!n_.social.blinkOn()) return;
  int16_t& count = n_.social.blinkCount();
  if (count <= 0) {
    n_.table.SetChatButtonLit(false);
    n_.social.blinkOn() = false;
    st_.blinkTicks = 0;
    return;
  }
  n_.table.SetChatButtonLit(count % 2 == 0);
  --count;
}

// The hand-end step does not ask for an active plug-in, so a waiting result is still shown once
// PropState has dropped to 0.
void DisplaySteps::PropPollSteps() {
  if (!n_.economy.propPollOn()) return;
  if (n_.economy.PropState() > 0) DrainPropQueue();
  if (n_.dispatch.handEndShowOn()) HandEndDisplay();
  if (n_.economy.chestCountdownOn()) ChestCountdown();
}

void DisplaySteps::DrainPropQueue() {
  // The count is taken once, so records queued while these are handled wait for a later call.
  const int16_t n = n_.economy.CheckSendBuff();
  for (int i = 0; i < n; ++i) {
    if (n_.economy.PropState() <= 0) return;  // the rest stay queued in the plug-in
    // The item leaves the queue before its content is checked; one that fails its case's test is
    // dropped, not retried.
    PropItem item = n_.economy.GetSendBuff();
    switch (item.kind) {
      case 0:
        if (!item.text.empty()) n_.economy.ShowPropSysMsg(item.text);
        break;
      case 1:
        if (!item.text.empty() && item.geometry.size() == 4) {
          n_.economy.ShowPropNotice(item.text, item.geometry, item.extra);
        }
        break;
      case 2:
        // The copy has no bound of its own, so only a text of exactly kRecordSize may reach the
        // fixed-size record.
        if (item.record.size() == kRecordSize) {
          Record r;
          std::copy(item.record.begin(), item.record.end(), r.begin());
          SendMsg(st_, peers_, r);
        }
        break;
      case 3:
        if (auto k = PropTextNumber(item.text); k && *k >= 1 && *k <= 3) {
          n_.social.StartPrivateChat(*k);
        }
        break;
      case 4:
        if (auto k = PropTextNumber(item.text)) n_.table.KeyDown(*k);
        break;
      case 5:
        if (auto k = PropTextNumber(item.text); k && *k >= 0 && *k <= 3) {
          n_.table.ShowInfoCard(*k);
        }
        break;
      default:
        break;
    }
  }
}

// The score is worked out first, from the saved result message; the plug-in's next round follows
// only if it is still active then.
void DisplaySteps::ShowResult() {
  n_.hand.SuanFen(n_.dispatch.savedResultMsg());
  if (n_.economy.PropState() > 0) n_.economy.InitShowNext();
}

// Without a plug-in or a pending chest the result is shown at once. Otherwise the flags stay set
// until GetScoreInfo returns 1, and are cleared before going on so that this runs once per hand.
// In state 2 the chest pick starts and the result is not shown from here.
void DisplaySteps::HandEndDisplay() {
  if (n_.economy.PropState() <= 0 || !n_.dispatch.chestShowPending()) {
    n_.dispatch.handEndShowOn() = false;
    ShowResult();
    return;
  }
  if (n_.economy.GetScoreInfo(ds_.score) != 1) return;  // asked again next tick
  n_.dispatch.chestShowPending() = false;
  n_.dispatch.handEndShowOn() = false;
  n_.economy.chestPicked() = false;
  if (n_.economy.PropState() == 2) {
    n_.economy.StartChestPick();
  } else {
    ShowResult();
  }
}

// Acts on every 20th call: from 10 seconds, the first caption appears after 20 calls and reads 9.
// A chest already picked is noticed only at such a whole second, and ends the countdown without a
// new caption.
void DisplaySteps::ChestCountdown() {
  EconomyPort& e = n_.economy;
  if (++e.chestTicks() < kChestTicksPerSecond) return;
  e.chestTicks() = 0;
  --e.chestSeconds();
  if (e.chestPicked()) {
    e.chestCountdownOn() = false;
    return;
  }
  const std::string seconds = std::to_string(e.chestSeconds());
  if (!ds_.score.texts[1][0].empty() || ds_.score.values[0] > 0) {
    n_.table.SetPropCaption("请选择一个宝箱打开\r\n" + seconds);
    if (e.chestSeconds() <= 0) {
      e.chestCountdownOn() = false;
      std::uniform_real_distribution<double> fraction(0.0, 1.0);
      e.OpenChest(static_cast<int16_t>(std::nearbyint(fraction(ds_.rng) * 4)));
    }
  } else {
    n_.table.SetPropCaption("请等待玩家打开宝箱\r\n" + seconds);
    // The waiting side stops at 2 seconds, not 0, and passes -1 in place of a chest index.
    if (e.chestSeconds() <= 2) {
      e.chestCountdownOn() = false;
      e.OpenChest(-1);
    }
  }
}

void DisplaySteps::EmoticonAndVip() {
  SocialPort& s = n_.social;
  // The counter runs whether or not an emoticon is shown, so it restarts here even when there is
  // nothing to clear.
  if (s.DBQS_Num() >= kEmoticonTicks) {
    if (s.DBQS_flag()) {
      s.ClearEmoticons();
      s.DBQS_flag() = false;
    }
    s.DBQS_Num() = 0;
  }
  if (!n_.dispatch.vipAnimOn()) return;
  for (int i = 0; i < 4; ++i) {
    if (!n_.table.VipBadgeVisible(i)) continue;
    // Each seat has its own count, which stands still while its badge is hidden and goes on from
    // there when it is visible again.
    if (++ds_.vipTicks[i] != kVipFrameTicks) continue;
    ds_.vipFrame[i] = static_cast<int16_t>((ds_.vipFrame[i] + 1) % 4 + 1);
    const int16_t vip = n_.dispatch.vipLevel(i);
    if (vip >= 1 && vip <= 6) {
      // Level 1 with frame 2 gives picture 4 + 1032 + 2 = 1038.
      n_.table.ShowVipFrame(i, vip * 4 + kVipPictureBase + ds_.vipFrame[i]);
    } else {
      n_.table.HideVipBadge(i);
    }
    ds_.vipTicks[i] = 0;
  }
}

}  // namespace session
