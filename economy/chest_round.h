#pragma once
// Decisions of the chest round after a hand (plain C++): whether the plug-in's layout can be
// shown, which chests the round lays out and who picks, and the lines of the count-up and of the
// result. The round works on its own copy of the plug-in's score information, taken when it
// starts, so that later result records, which empty the economy's copy, change nothing in it.
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "economy/prop_plugin.h"

namespace economy {

// Every size above 0, every position on the table (pixels). Whether the pictures decode is
// the caller's to check.
bool ChestLayoutFits(const ChestLayout& layout, double tableWidth, double tableHeight);

// A seat takes part when either of its texts is set.
bool TakesPart(const PropScoreInfo& score, int seat);

struct LabelBox {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const LabelBox&) const = default;
};

// The round's start: the chests shown (the player's own, enabled, or the other seats' groups,
// disabled, with a chest picked for each), the label with its countdown.
struct ChestPlan {
  int first = -1;  // the first seat that takes part; -1: none, no round
  std::vector<int> chests;
  bool enabled = false;
  std::array<int16_t, 4> picks{-1, -1, -1, -1};  // chestPick
  std::string text;
  LabelBox label;
  std::string caption;
};
// A chest of a group of five picked at random: a value of [0, 4) rounded half to even, so 0 and 4
// come one time in eight each.
int16_t RandomChestIndex(std::mt19937& rng);

// randomChest gives 0 to 4 (the pick made for another seat).
ChestPlan PlanChestPick(const PropScoreInfo& score, const ChestLayout& layout,
                        const std::function<int16_t()>& randomChest);

// The count-up of the amounts won, in `total` ticks.
struct ChestCount {
  std::array<std::string, 4> nameText;  // the seats' opening texts
  int16_t nameWidth = 0;                // widest of them (GetAnsiLen)
  int16_t numberWidth = 0;              // length of the largest amount as text
  std::array<float, 4> step{};          // added per tick; 0 for amounts of 0 or less
  std::array<double, 4> shown{};
  LabelBox label;
};
ChestCount StartChestCount(const PropScoreInfo& score, const ChestLayout& layout, int16_t total);
// One tick's lines (seats with an amount, what is counted so far); then counts one step on.
std::string ChestCountCaption(ChestCount& count, const PropScoreInfo& score);
// The final lines: each seat's amount line, then its further lines.
std::vector<std::string> ChestFinalLines(const ChestCount& count, const PropScoreInfo& score);

}  // namespace economy
