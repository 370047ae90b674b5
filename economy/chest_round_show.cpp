// The chest round on the table: the chests laid out, the pick, the flights to the centre, the
// count-up of the amounts in the label, the final lines and the prize flown to each opener, then
// the hand's result. The round works on its own copy of the plug-in's score information.
#include <cmath>

#include "economy/plugin_bridge.h"
#include "platform/waits.h"

namespace economy {
namespace {

constexpr platform::Color kRed = 0x000000FF;
constexpr int kCentred = 2;
constexpr int16_t kPickSeconds = 5;
constexpr int kFlightSteps = 5;
constexpr int16_t kFlightStepMs = 37;
constexpr int kLogColumns = 44;
constexpr const char* kLineBreak = "\r\n";

}  // namespace

void PluginBridge::StartChestPick() {
  State& st = ctx_.st;
  LbProp.SetCaption("");
  chestPick_.fill(-1);
  roundScore_ = st.score;
  const ChestPlan plan =
      PlanChestPick(roundScore_, layout_, [this] { return RandomChestIndex(rng_); });
  if (plan.first < 0) {
    ShowHeldResults();
    return;
  }
  st.chestRoundOn = true;
  st.chestTakesPart = plan.first == 0;
  chestOpened_ = false;
  for (int i : plan.chests) ShowChest(i, plan.enabled);
  chestPick_ = plan.picks;
  LbProp.SetAlignment(kCentred);
  LbProp.SetForeColor(kRed);
  LbProp.Move(plan.label.left, plan.label.top, plan.label.width, plan.label.height);
  LbProp.SetCaption(plan.caption);
  LbProp.SetVisible(true);
  noticeOn_ = false;
  st.chestTicks = 0;
  st.chestSeconds = kPickSeconds;
  st.chestCountdownOn = true;
}

void PluginBridge::ShowChest(int i, bool enabled) {
  platform::Image* chest = ImgProp.Find(i);
  if (!chest) return;
  chest->Move(layout_.chestPos[i][0], layout_.chestPos[i][1], layout_.chestSize[0],
              layout_.chestSize[1]);
  chest->SetPicture(chestPicture_);
  chest->SetVisible(true);
  chest->SetEnabled(enabled);
  chest->ZOrder(0);
}

void PluginBridge::ChestClick(int chest) {
  State& st = ctx_.st;
  if (st.PropState != 2) {
    for (int i = ImgProp.UBound(); i >= 1; --i) ImgProp.Unload(i);
    return;
  }
  // Only one of the player's own chests, once a round.
  if (st.chestPicked || !st.chestRoundOn || !st.chestTakesPart || chestOpened_ ||
      chest >= kChestsPerSeat) {
    return;
  }
  st.chestPicked = true;
  OpenChest(static_cast<int16_t>(chest));
}

void PluginBridge::OpenChest(int16_t chest) {
  State& st = ctx_.st;
  if (!st.chestRoundOn || chestOpened_) return;
  chestOpened_ = true;
  st.chestCountdownOn = false;
  // No click reaches a chest from now on: one opening, one count-up.
  ImgProp.ForEach([](int, platform::Image& c) { c.SetEnabled(false); });
  const uint64_t round = roundNo_;
  if (chest == -1) {
    for (int s = 1; s < 4 && roundNo_ == round; ++s) {
      if (chestPick_[s] >= 0) FlyChest(chestPick_[s], true, 0);
    }
  } else {
    chestPick_[0] = chest;
    FlyChest(chest, true, 0);
  }
  if (roundNo_ != round) return;  // stopped during a flight
  for (int16_t pick : chestPick_) {
    if (platform::Image* c = pick >= 0 ? ImgProp.Find(pick) : nullptr) c->SetVisible(false);
  }
  if (st.PropState == 2) Call([](PropPlugin& p) { p.ShowGif(1, true); });
  const int16_t interval = layout_.chestTiming[0];
  chestShowTicks_ = 0;
  chestShowTotal_ = layout_.chestTiming[1];
  chestShowOn_ = true;
  noticeOn_ = false;
  LayOutChestLabel();
  if (interval <= 0 || chestShowTotal_ <= 0) {
    EndChestRound();  // nothing to count in: the final lines at once
    return;
  }
  TimerProp.SetInterval(interval);
  TimerProp.SetEnabled(true);
}

void PluginBridge::FlyChest(int16_t chest, bool toCentre, int16_t seat) {
  platform::Image* c = ImgProp.Find(chest);
  if (!c) return;
  if (toCentre) {
    c->SetEnabled(false);
    const int group = chest / kChestsPerSeat * kChestsPerSeat;
    for (int i = group; i < group + kChestsPerSeat; ++i) {
      platform::Image* other = ImgProp.Find(i);
      if (i != chest && other && other->Visible()) {
        other->SetVisible(false);
        other->SetEnabled(false);
      }
    }
    const double x = layout_.chestCentre[0] - layout_.chestSize[0] / 2.0;
    const double y = layout_.chestCentre[1] - layout_.chestSize[1] / 2.0;
    if (MoveCtlSmooth(std::round(c->Left()), std::round(c->Top()), x, y, chest)) {
      ImgProp[chest].SetVisible(false);
    }
    return;
  }
  const double x = layout_.chestCentre[0] - layout_.prizeSize[0] / 2.0;
  const double y = layout_.chestCentre[1] - layout_.prizeSize[1] / 2.0;
  c->Move(x, y, layout_.prizeSize[0], layout_.prizeSize[1]);
  c->SetPicture(prizePicture_);
  c->SetVisible(true);
  // It stays at the seat until the next deal.
  MoveCtlSmooth(x, y, layout_.seatPoints[seat], layout_.seatPoints[seat + 4], chest);
}

// Each wait lets other events run, a reset among them: the chest is looked up again after each,
// and the flight ends when it is gone or its round has stopped.
bool PluginBridge::MoveCtlSmooth(double x0, double y0, double x1, double y1, int chest) {
  const float dx = static_cast<float>((x1 - x0) / kFlightSteps);
  const float dy = static_cast<float>((y1 - y0) / kFlightSteps);
  const uint64_t round = roundNo_;
  for (int k = 1; k <= kFlightSteps; ++k) {
    platform::Image* c = ImgProp.Find(chest);
    if (!c || roundNo_ != round) return false;
    c->Move(x0 + k * dx, y0 + k * dy);
    platform::DelayMs(ctx_.clock, kFlightStepMs);
  }
  return ImgProp.Find(chest) && roundNo_ == round;
}

void PluginBridge::LayOutChestLabel() {
  count_ = StartChestCount(roundScore_, layout_, chestShowTotal_);
  LbProp.SetCaption("");
  LbProp.Move(count_.label.left, count_.label.top, count_.label.width, count_.label.height);
  LbProp.SetAlignment(kCentred);
  LbProp.SetForeColor(kRed);
  LbProp.SetVisible(true);
  LbProp.ZOrder(0);
}

void PluginBridge::ShowChestCount() {
  LbProp.SetCaption(ChestCountCaption(count_, roundScore_));
  LbProp.ZOrder(0);
}

void PluginBridge::ShowChestFinal() {
  social::LogTickerRules toLog;
  toLog.wrapColumns = kLogColumns;
  toLog.skipBlank = false;
  toLog.ticker = social::TickerWrite::kNone;
  std::string text;
  for (const std::string& line : ChestFinalLines(count_, roundScore_)) {
    social::WriteLogAndTicker(ctx_.log, line, toLog);
    if (!text.empty()) text += kLineBreak;
    text += line;
  }
  social::LogTickerRules toTicker;
  toTicker.log = false;
  toTicker.skipBlank = false;
  social::WriteLogAndTicker(ctx_.log, text, toTicker);
  LbProp.SetCaption(text);
  LbProp.ZOrder(0);
}

void PluginBridge::ChestCountTick() {
  if (++chestShowTicks_ < chestShowTotal_) {
    ShowChestCount();
    TimerProp.SetEnabled(true);
    return;
  }
  EndChestRound();
}

// The final lines, the prize flown to the player's seat (or to each other opener's), then the
// hand's result, held back during the whole round.
void PluginBridge::EndChestRound() {
  State& st = ctx_.st;
  chestShowOn_ = false;
  chestShowTicks_ = 0;
  ShowChestFinal();
  if (st.PropState > 0) Call([](PropPlugin& p) { p.ShowGif(1, false); });
  const uint64_t round = roundNo_;
  if (chestPick_[0] >= 0) {
    FlyChest(chestPick_[0], false, 0);
  } else {
    for (int16_t s = 1; s < 4 && roundNo_ == round; ++s) {
      if (chestPick_[s] >= 0) FlyChest(chestPick_[s], false, s);
    }
  }
  if (roundNo_ != round) return;  // whoever stopped the round saw to the result
  st.chestRoundOn = false;
  ++roundNo_;
  // The board shows the round's lines, though the hand's later records emptied the economy's
  // copy of them.
  st.score = roundScore_;
  ShowHeldResults();
}

void PluginBridge::DropChestRound() {
  StopChestRound();
  ImgProp.ForEach([](int, platform::Image& chest) {
    if (chest.Visible() || chest.Enabled()) {
      chest.SetVisible(false);
      chest.SetEnabled(false);
    }
  });
  if (LbProp.Visible()) {
    LbProp.SetCaption("");
    LbProp.SetVisible(false);
  }
}

void PluginBridge::StopChestRound() {
  State& st = ctx_.st;
  st.chestCountdownOn = false;
  st.chestRoundOn = false;
  chestShowOn_ = false;
  chestShowTicks_ = 0;
  roundScore_ = {};
  ++roundNo_;
}

}  // namespace economy
