#pragma once
// The prize pool on the bet bar: twelve one-character labels, right-aligned. A new amount while
// one is shown rolls in: each position from the right counts 0 to 9 (200 ms a step, then
// 100 ms) and settles on its digit, the positions to its left counting along.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/state.h"

namespace economy {

constexpr int kPoolLabels = 12;

// A change of one label Lb_prize(index): its caption, shown or hidden.
struct PoolLabelChange {
  int index = 0;
  std::string caption;
  bool visible = false;
  bool operator==(const PoolLabelChange&) const = default;
};

// The amount as shown: plain decimal text, its rightmost twelve characters when longer.
std::string PoolText(double amount);

// Shows NewPrizePool at once, or one roll step further while a roll runs; returns the label
// changes in order.
std::vector<PoolLabelChange> ShowPrizePool(State& st, uint32_t nowMs);
// While a roll runs: milliseconds until its next step, 0 when a tick now takes it; the main
// loop sleeps until then. While position 0 rolls, every call blanks labels 0 to 9: a tick now
// has work while one of them shows (`blankedShown`), as after each step that counted there.
uint32_t MsUntilPoolStep(const State& st, uint32_t nowMs, bool blankedShown);
// The labels that every call blanks while position 0 rolls: 0 to this one.
constexpr int kLastBlankedLabel = kPoolLabels - 3;

// A prize-pool notice with an amount: a roll when another amount above 0 is shown, else the
// amount shown at once.
std::vector<PoolLabelChange> SetPrizePool(State& st, double amount, uint32_t nowMs);

}  // namespace economy
