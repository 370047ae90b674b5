#pragma once
// The displays after a hand, in order: the jade-won display (5 seconds), the lottery draw, and
// the hand's score board once neither shows. The start button cuts them short: each step still
// due follows 2 seconds after the previous one, and 2 seconds after the last the ready record
// goes out. These decide; the table applies the steps. Times are clock ticks.
#include <cstdint>
#include <string>

#include "economy/state.h"

namespace economy {

constexpr uint32_t kJadeShowMs = 5000;
constexpr uint32_t kBoardWaitMs = 2000;
constexpr uint32_t kResultStepMs = 2000;

// What the table does, in this order.
struct AfterHandSteps {
  bool hideJade = false;      // the jade display paused and hidden
  bool clearLottery = false;  // the lottery banner and digits paused and hidden
  bool startDraw = false;     // the lottery banner shown and running; the draw starts
  bool finalPrize = false;    // the prize's digits shown at once, without a roll
  bool redrawJade = false;    // the jade digits shown again, right-aligned
  bool showBoard = false;     // the score board shown
  bool sendReady = false;     // the ready record for the next hand
  bool operator==(const AfterHandSteps&) const = default;
};

// Start-up and the reset: nothing showing, nothing pending, no skip phase.
void InitJadeTask(State& st);
// The jade-won display starts now.
void StartJadeDisplay(State& st, uint32_t now);

// Each tick while jadeAnimOn: the display ends at 5 seconds; the draw or the board follows.
AfterHandSteps JadeDoneTimeout(State& st, uint32_t now);
// Each tick while scorePanelPending: more than 2 seconds after the board became pending, a
// lottery still due starts, else the board shows once nothing else does. bannerVisible: the
// lottery banner shows.
AfterHandSteps JadeScoreTick(State& st, uint32_t now, bool bannerVisible);
// The start button. jadeDigitControls: how many jade digit controls there are.
AfterHandSteps SkipJadeAnim(State& st, uint32_t now, int jadeDigitControls);
// Each tick while prizeResultOn.
AfterHandSteps PrizeResultTick(State& st, uint32_t now);
// The skip phase ends without its ready (the table it was for is gone): what it still had to
// show goes. Nothing outside the skip phase.
AfterHandSteps EndSkipPhase(State& st);

// Milliseconds until each step above acts (the jade display's end, the score board, the prize
// result's next step), 0 when a tick now would; platform::kNoDeadline when the score board
// waits for another display to end. The main loop sleeps until then.
uint32_t MsUntilJadeDone(const State& st, uint32_t now);
uint32_t MsUntilScoreBoard(const State& st, uint32_t now, bool bannerVisible);
uint32_t MsUntilPrizeResultStep(const State& st, uint32_t now);

// The left edge of jade digit i (of L) from the frame's left edge, before scaling.
int JadeDigitOffset(int L, int i);

}  // namespace economy
