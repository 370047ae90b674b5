/*
 * Works out what a chest round shows, without drawing anything. PlanChestPick decides which chests
 * appear, who picks and what the label says; StartChestCount then prepares the label and the steps
 * by which the amounts grow. ChestCountCaption is called once per tick and advances the ChestCount
 * it is given, and ChestFinalLines gives the exact amounts and the other prizes at the end. All of
 * them read the same PropScoreInfo, indexed by seat 0 to 3.
 */
#include "economy/chest_round.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "economy/plugin_rules.h"
#include "uikit/number_text.h"
#include "uikit/text_utils.h"

namespace economy {
namespace {

constexpr double kCharWidth = 14;  // pixels per GBK byte of the label's text
constexpr double kLabelHeight = 50;
constexpr double kLineHeight = 30;
constexpr const char* kPickText = "请选择一个宝箱打开";
constexpr const char* kWaitOthersText = "请等待其他玩家打开宝箱";
constexpr const char* kGoldSuffix = "金币";
constexpr const char* kLineBreak = "\r\n";
constexpr int16_t kPickSeconds = 5;

// The pieces of a "|"-separated text; none for an empty text.
std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t start = 0;
  // Empty pieces are kept: "a||b" gives three, and a trailing bar adds an empty last one.
  for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1) {
    out.push_back(text.substr(start, bar - start));
  }
  out.push_back(text.substr(start));
  return out;
}

std::string AmountLine(const ChestCount& c, int s, const std::string& amount) {
  // Padding to the width of the largest amount keeps the line's length steady while the number
  // grows.
  return c.nameText[s] + uikit::PadLeft(amount, c.numberWidth) + kGoldSuffix;
}

}  // namespace

bool ChestLayoutFits(const ChestLayout& l, double w, double h) {
  auto on = [&](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= w && y <= h; };
  auto size = [&](const std::array<int32_t, 2>& s) {
    return s[0] > 0 && s[1] > 0 && s[0] <= w && s[1] <= h;
  };
  if (!size(l.chestSize) || !size(l.prizeSize)) return false;
  for (const auto& p : l.chestPos) {
    if (!on(p[0], p[1])) return false;
  }
  for (int s = 0; s < 4; ++s) {
    // seatPoints holds the four x values first and then the four y values.
    if (!on(l.seatPoints[s], l.seatPoints[s + 4])) return false;
  }
  return on(l.chestCentre[0], l.chestCentre[1]) && on(l.chestLabelPos[0], l.chestLabelPos[1]);
}

bool TakesPart(const PropScoreInfo& score, int seat) {
  return !score.texts[0][seat].empty() || !score.texts[1][seat].empty();
}

ChestPlan PlanChestPick(const PropScoreInfo& score, const ChestLayout& layout,
                        const std::function<int16_t()>& randomChest) {
  ChestPlan plan;
  // Stops at the lowest seat taking part; when there is none, first stays negative and the plan is
  // returned without chests or text.
  for (int s = 0; s < 4 && plan.first < 0; ++s) {
    if (TakesPart(score, s)) plan.first = s;
  }
  if (plan.first < 0) return plan;
  if (plan.first == 0) {
    for (int i = 0; i < kChestsPerSeat; ++i) plan.chests.push_back(i);
    plan.enabled = true;
    plan.text = kPickText;
  } else {
    // Chests are numbered by group, without gaps for seats that sit out: with seats 1 and 3 taking
    // part, seat 3 owns group 1, whose chests start at kChestsPerSeat. Each such seat gets one
    // random pick within its own group.
    int group = 0;
    for (int s = 1; s < 4; ++s) {
      if (!TakesPart(score, s)) continue;
      for (int i = 0; i < kChestsPerSeat; ++i) plan.chests.push_back(group * kChestsPerSeat + i);
      plan.picks[s] = static_cast<int16_t>(group * kChestsPerSeat + randomChest());
      ++group;
    }
    plan.text = kWaitOthersText;
  }
  // The label is centred on chestLabelPos: the pick text has 9 characters, 18 GBK bytes, so it is
  // 252 wide and starts 126 to the left.
  const double w = GetAnsiLen(plan.text) * kCharWidth;
  plan.label = {layout.chestLabelPos[0] - w / 2, static_cast<double>(layout.chestLabelPos[1]), w,
                kLabelHeight};
  plan.caption = std::to_string(kPickSeconds) + kLineBreak + plan.text;
  return plan;
}

ChestCount StartChestCount(const PropScoreInfo& score, const ChestLayout& layout, int16_t total) {
  ChestCount c;
  int lines = 0;
  int16_t widestPiece = 0;
  double largest = 0;
  for (int s = 0; s < 4; ++s) {
    c.nameText[s] = score.texts[0][s];
    c.nameWidth = std::max(c.nameWidth, GetAnsiLen(c.nameText[s]));
    // Each tick adds an equal share: 300 over 20 ticks steps by 15.
    const double amount = score.values[s];
    if (amount > 0) {
      largest = std::max(largest, amount);
      // Without ticks to count in, the amounts are shown whole at once.
      if (total > 0) c.step[s] = static_cast<float>(amount / total);
      lines += 2;
    }
    for (const std::string& piece : Pieces(score.texts[1][s])) {
      widestPiece = std::max(widestPiece, GetAnsiLen(piece));
      ++lines;
    }
  }
  // Measured on the largest final amount, so the padding fits the whole count.
  c.numberWidth = static_cast<int16_t>(uikit::NumberText(largest).size());
  const int inner = c.numberWidth + c.nameWidth;
  // The 4 added is the GBK length of the gold suffix. An amount 5 wide with a name of 8 gives 13,
  // and with pieces no longer than that the label is 17 * 14 = 238 wide.
  const double width = (inner > widestPiece ? inner + 4 : widestPiece + 4) * kCharWidth;
  // An amount counts as two lines and a piece as one: one amount and three pieces give 5 lines,
  // 150 high.
  const double height = lines <= 2 ? kLabelHeight : kLineHeight * lines;
  c.label = {layout.chestLabelPos[0] - width / 2, static_cast<double>(layout.chestLabelPos[1]),
             width, height};
  return c;
}

std::string ChestCountCaption(ChestCount& c, const PropScoreInfo& score) {
  std::string caption;
  for (int s = 0; s < 4; ++s) {
    if (score.values[s] == 0) continue;
    if (!caption.empty()) caption += kLineBreak;
    caption += AmountLine(c, s, uikit::NumberText(std::nearbyint(c.shown[s])));
    // Added after the line is built, so a call shows the sum so far: from 0 with a step of 15, the
    // calls read 0, 15, 30.
    c.shown[s] += c.step[s];
  }
  return caption;
}

std::vector<std::string> ChestFinalLines(const ChestCount& c, const PropScoreInfo& score) {
  std::vector<std::string> lines;
  for (int s = 0; s < 4; ++s) {
    // Taken from the score rather than from shown, whose sum of rounded steps may be slightly off.
    if (score.values[s] != 0) lines.push_back(AmountLine(c, s, uikit::NumberText(score.values[s])));
    for (std::string& piece : Pieces(score.texts[1][s])) lines.push_back(std::move(piece));
  }
  return lines;
}

int16_t RandomChestIndex(std::mt19937& rng) {
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  // Rounding spreads the results over 0 to 4, with 0 and 4 half as likely as the others: 0 needs a
  // fraction up to 0.125, while 1 covers 0.125 to 0.375.
  return static_cast<int16_t>(std::nearbyint(fraction(rng) * 4));
}

}  // namespace economy
