#include "flow/display_steps.h"

#include <cmath>
#include <cstdlib>

#include "economy/chest_round.h"
#include "session/send_queue.h"

namespace flow {
namespace {

constexpr int kEmoticonTicks = 60;  // 3 seconds
constexpr int kVipFrameTicks = 10;
constexpr int kVipPictureBase = 1032;
constexpr int kChestTicksPerSecond = 20;

}  // namespace

std::optional<int16_t> PropTextNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);
  if (r < INT16_MIN || r > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(r);
}

DisplaySteps::DisplaySteps(session::State& st, session::Neighbours n) : st_(st), n_(n) {}

// The blink, the emoticons and the VIP badges count ticks while they run; the tournament clock
// steps once a second.
uint32_t MsUntilDisplayWork(session::Neighbours& n) {
  if (n.social.blinkOn || n.social.DBQS_flag || n.economy.TickWorkRuns()) return 0;
  if (n.economy.vipAnimOn) {
    for (int i = 0; i < 4; ++i) {
      if (n.tableCalls.VipBadgeVisible(i)) return 0;
    }
  }
  return n.tournamentCalls.MsUntilClockPass();
}

void DisplaySteps::PerTickWork() {
  n_.tournamentCalls.refreshLeftTime();
  n_.economyCalls.PerTickWork();
  ++n_.social.DBQS_Num;  // one tick more since the emoticon display
}

void DisplaySteps::ChatBlink() {
  if (!n_.social.blinkOn) return;
  const int16_t count = n_.social.blinkCount;
  if (count <= 0) {
    n_.tableCalls.SetChatButtonLit(false);
    n_.social.EndChatBlink();
    st_.blinkTicks = 0;
    return;
  }
  n_.tableCalls.SetChatButtonLit(count % 2 == 0);
  --n_.social.blinkCount;
}

void DisplaySteps::PropPollSteps() {
  if (!n_.economy.propPollOn) return;
  if (n_.economy.PropState > 0) DrainPropQueue();
  if (st_.handEndShowOn) HandEndDisplay();
  if (n_.economy.chestCountdownOn) ChestCountdown();
}

void DisplaySteps::DrainPropQueue() {
  const int16_t n = n_.economyCalls.CheckSendBuff();
  for (int i = 0; i < n; ++i) {
    if (n_.economy.PropState <= 0) return;  // the rest stay queued in the plug-in
    session::PropItem item = n_.economyCalls.GetSendBuff();
    switch (item.kind) {
      case 0:
        if (!item.text.empty()) n_.economyCalls.ShowPropSysMsg(item.text);
        break;
      case 1:
        if (!item.text.empty() && item.geometry.size() == 4) {
          n_.economyCalls.ShowPropNotice(item.text, item.geometry, item.extra);
        }
        break;
      case 2:
        if (item.record.size() == session::kRecordSize) {
          session::Record r;
          std::copy(item.record.begin(), item.record.end(), r.begin());
          session::SendMsg(st_, n_, r);
        }
        break;
      case 3:
        if (auto k = PropTextNumber(item.text); k && *k >= 1 && *k <= 3) {
          n_.socialCalls.StartPrivateChat(*k);
        }
        break;
      case 4:
        if (auto k = PropTextNumber(item.text)) n_.tableCalls.KeyDown(*k);
        break;
      case 5:
        if (auto k = PropTextNumber(item.text); k && *k >= 0 && *k <= 3) {
          n_.tableCalls.ShowInfoCard(*k);
        }
        break;
      default:
        break;
    }
  }
}

void DisplaySteps::ShowResult() {
  n_.handCalls.ShowSavedResults();
  if (n_.economy.PropState > 0) n_.economyCalls.InitShowNext();
}

void DisplaySteps::HandEndDisplay() {
  if (n_.economy.chestRoundOn) return;  // the round's end shows the result
  if (n_.economy.PropState <= 0 || !n_.dispatch.chestShowPending) {
    st_.handEndShowOn = false;
    ShowResult();
    return;
  }
  if (n_.economyCalls.GetScoreInfo(n_.economy.score) != 1) return;  // asked again next tick
  n_.dispatch.ChestShowHandled();
  st_.handEndShowOn = false;
  n_.economy.chestPicked = false;  // no chest picked yet
  if (n_.economy.PropState == 2) {
    n_.economyCalls.StartChestPick();
  } else {
    ShowResult();
  }
}

void DisplaySteps::ChestCountdown() {
  economy::State& e = n_.economy;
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
    n_.economyCalls.SetPropCaption(seconds + "请选择一个宝箱打开");
    if (e.chestSeconds <= 0) {
      e.chestCountdownOn = false;
      n_.economyCalls.OpenChest(economy::RandomChestIndex(rng_));
    }
  } else {
    n_.economyCalls.SetPropCaption(seconds + "请等待玩家打开宝箱");
    if (e.chestSeconds <= 2) {
      e.chestCountdownOn = false;
      n_.economyCalls.OpenChest(-1);
    }
  }
}

void DisplaySteps::EmoticonAndVip() {
  social::State& s = n_.social;
  if (s.DBQS_Num >= kEmoticonTicks) {
    if (s.DBQS_flag) n_.socialCalls.ClearEmoticons();
    // The count starts again.
    s.DBQS_flag = false;
    s.DBQS_Num = 0;
  }
  economy::State& e = n_.economy;
  if (!e.vipAnimOn) return;
  for (int i = 0; i < 4; ++i) {
    if (!n_.tableCalls.VipBadgeVisible(i)) continue;
    const size_t k = static_cast<size_t>(i);
    if (++e.vipTicks[k] != kVipFrameTicks) continue;
    e.vipFrame[k] = static_cast<int16_t>((e.vipFrame[k] + 1) % 4 + 1);
    const int16_t vip = n_.dispatch.Detail[i].vip;
    if (vip >= 1 && vip <= 6) {
      n_.tableCalls.ShowVipFrame(i, vip * 4 + kVipPictureBase + e.vipFrame[i]);
    } else {
      n_.tableCalls.HideVipBadge(i);
    }
    e.vipTicks[k] = 0;
  }
}

}  // namespace flow
