/*
 * Steps the lottery draw through its stages on clock ticks and tells the caller what to show.
 * PrizeDrawTick asks MsUntilDrawStep first, so the time a caller may sleep and the moment a stage
 * changes come from one rule. Each move to a later stage restarts drawTime, from which the next
 * wait counts.
 */
#include "economy/lottery.h"

#include "platform/clock.h"
#include "uikit/number_text.h"

namespace economy {
namespace {

constexpr uint32_t kSlowRollMs = 1000;
constexpr uint32_t kFastRollMs = 2000;
constexpr uint32_t kHoldMs = 5000;
using Stage = State::DrawStage;

}  // namespace

std::string PrizeText(double amount) {
  const std::string text = uikit::NumberText(amount);
  // Text too long for the digits loses its front, so the end of the number stays.
  return text.size() > kLotteryDigits ? text.substr(text.size() - kLotteryDigits) : text;
}

int DigitCell(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

uint32_t MsUntilDrawStep(const State& st, uint32_t now) {
  if (!st.prizeShowPending) return 0;
  // Ticks of a 32-bit clock: the unsigned difference stays right across its wrap.
  const uint32_t elapsed = now - st.drawTime;
  // One more than the wait, as a step needs more than ms to pass: at 1000 of the slow roll 1 is
  // left, at 1001 none.
  const auto after = [elapsed](uint32_t ms) { return elapsed > ms ? 0 : ms + 1 - elapsed; };
  switch (st.drawStage) {
    case Stage::kStart:
    case Stage::kStop:
      return 0;
    case Stage::kSlowRoll:
      return after(kSlowRollMs);
    case Stage::kFastRoll:
      return after(kFastRollMs);
    case Stage::kHold:
      return after(kHoldMs);
  }
  return platform::kNoDeadline;
}

DrawTick PrizeDrawTick(State& st, uint32_t now) {
  if (MsUntilDrawStep(st, now) != 0) return {};
  // The prize is no longer due, so the draw ends at once whatever its stage.
  if (!st.prizeShowPending) {
    st.drawOn = false;
    return {DrawStep::kStopped};
  }
  switch (st.drawStage) {
    case Stage::kStart:
      st.drawStage = Stage::kSlowRoll;
      st.drawTime = now;
      return {DrawStep::kBegin};
    case Stage::kSlowRoll:
      st.drawStage = Stage::kFastRoll;
      st.drawTime = now;
      return {DrawStep::kFast};
    case Stage::kFastRoll:
      st.drawStage = Stage::kStop;
      st.drawTime = now;
      return {};
    case Stage::kStop:
      st.drawTime = now;
      st.drawStage = Stage::kHold;
      return {DrawStep::kLand};
    case Stage::kHold: {
      st.drawOn = false;
      st.prizeShowPending = false;
      const bool board = st.scorePanelPending;
      // Taken over here: the kClose step carries the board, and a flag left set would have
      // JadeScoreTick show it again.
      st.scorePanelPending = false;
      return {DrawStep::kClose, board};
    }
  }
  return {};
}

void ResetLottery(State& st) {
  st.drawTime = 0;
  st.drawOn = false;
  st.drawStage = Stage::kStart;
  st.prizeAmount = 0;
}

}  // namespace economy
