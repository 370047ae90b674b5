#pragma once
// The lottery draw after a hand: a banner and eleven digit controls that roll slowly, then
// fast, stop on the prize and hold it, then close, showing the hand's score board when it
// waits. Each main-loop tick takes one step; times are clock ticks.
#include <cstdint>
#include <string>

#include "economy/state.h"

namespace economy {

constexpr int kLotteryDigits = 11;  // APNG_prizenum 0..10, filled from the right

// The prize as the digits show it: its decimal text, the rightmost eleven characters.
std::string PrizeText(double amount);
// The cell that a character of a digit text shows: its digit, 0 for anything else.
int DigitCell(char c);

// What one tick of the draw does on the table.
enum class DrawStep {
  kNone,
  kStopped,  // the prize is no longer due: the draw ends, nothing else changes
  kBegin,    // banner shown; the prize's digits roll from a random cell, 100 ms a cell
  kFast,     // the digits roll at 50 ms a cell
  kLand,     // the digits stop on the prize
  kClose,    // banner and digits hidden; the score board shown when it waited
};
struct DrawTick {
  DrawStep step = DrawStep::kNone;
  bool showBoard = false;  // kClose: centred on the table
  bool operator==(const DrawTick&) const = default;
};

// One tick while drawOn.
DrawTick PrizeDrawTick(State& st, uint32_t now);
// Milliseconds until the draw's next step, 0 when a tick now takes it (platform::kNoDeadline
// for none); the main loop sleeps until then.
uint32_t MsUntilDrawStep(const State& st, uint32_t now);

// Start-up and the reset: no draw, no prize.
void ResetLottery(State& st);

}  // namespace economy
