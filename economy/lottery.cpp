#include "economy/lottery.h"

#include "platform/clock.h"
#include "uikit/number_text.h"

namespace economy {
namespace {

constexpr uint32_t kSlowRollMs = 1000;
constexpr uint32_t kFastRollMs = 2000;
constexpr uint32_t kHoldMs = 5000;

}  // namespace

std::string PrizeText(double amount) {
  const std::string text = uikit::NumberText(amount);
  return text.size() > kLotteryDigits ? text.substr(text.size() - kLotteryDigits) : text;
}

int DigitCell(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

uint32_t MsUntilDrawStep(const State& st, uint32_t now) {
  if (!st.prizeShowPending) return 0;
  // Ticks of a 32-bit clock: the unsigned difference stays right across its wrap.
  const uint32_t elapsed = now - st.drawTime;
  const auto after = [elapsed](uint32_t ms) { return elapsed > ms ? 0 : ms + 1 - elapsed; };
  switch (st.drawStage) {
    case 0:
    case 10:
      return 0;
    case 1:
    case 2:
    case 3:
    case 4:
      return after(kSlowRollMs);
    case 5:
      return after(kFastRollMs);
    case 11:
      return after(kHoldMs);
    default:
      return platform::kNoDeadline;
  }
}

DrawTick PrizeDrawTick(State& st, uint32_t now) {
  if (MsUntilDrawStep(st, now) != 0) return {};
  if (!st.prizeShowPending) {
    st.drawOn = false;
    return {DrawStep::kStopped};
  }
  switch (st.drawStage) {
    case 0:
      st.drawStage = 1;
      st.drawTime = now;
      return {DrawStep::kBegin};
    case 1:
    case 2:
    case 3:
    case 4:
      st.drawStage = 5;
      st.drawTime = now;
      return {DrawStep::kFast};
    case 5:
      st.drawStage = 10;
      st.drawTime = now;
      return {};
    case 10:
      st.drawTime = now;
      st.drawStage = 11;
      return {DrawStep::kLand};
    case 11: {
      st.drawOn = false;
      st.prizeShowPending = false;
      const bool board = st.scorePanelPending;
      st.scorePanelPending = false;
      return {DrawStep::kClose, board};
    }
    default:
      return {};
  }
}

void ResetLottery(State& st) {
  st.drawTime = 0;
  st.drawOn = false;
  st.drawStage = 0;
  st.prizeAmount = 0;
}

}  // namespace economy
