#include "economy/prize_pool.h"

#include "uikit/number_text.h"
#include "uikit/text_utils.h"

namespace economy {
namespace {

constexpr uint32_t kSlowStepMs = 200;  // counting steps 0 to 4
constexpr uint32_t kFastStepMs = 100;  // counting steps 5 to 9
constexpr uint8_t kSettleStep = 10;

// The label that shows character k from the right.
int LabelOf(size_t k) { return kPoolLabels - 1 - static_cast<int>(k); }

// Until the counting position's next digit: 200 ms a step, then 100 ms; at once for the first.
// Ticks of a 32-bit clock: the unsigned difference stays right across its wrap.
uint32_t MsUntilDigitStep(const State& st, uint32_t nowMs) {
  if (!st.RefreshMyPrizeTime) return 0;
  const uint32_t wait = st.t_RePoolWei < 5 ? kSlowStepMs : kFastStepMs;
  const uint32_t elapsed = nowMs - *st.RefreshMyPrizeTime;
  return elapsed <= wait ? wait + 1 - elapsed : 0;
}

}  // namespace

std::string PoolText(double amount) {
  const std::string text = uikit::NumberText(amount);
  return text.size() > kPoolLabels ? text.substr(text.size() - kPoolLabels) : text;
}

std::vector<PoolLabelChange> ShowPrizePool(State& st, uint32_t nowMs) {
  const std::string s = PoolText(st.NewPrizePool);
  const size_t n = s.size();
  std::vector<PoolLabelChange> out;
  auto fromRight = [&](size_t k) { return std::string(1, s[n - 1 - k]); };
  if (!st.ReMyPrizeWeiState) {
    for (int i = 0; i < kPoolLabels; ++i) out.push_back({i, "", false});
    for (size_t k = 0; k < n; ++k) out.push_back({LabelOf(k), fromRight(k), true});
    return out;
  }
  if (st.RePoolWei == 0) {
    for (int i = 0; i <= kLastBlankedLabel; ++i) out.push_back({i, "", false});
  }
  if (st.RePoolWei >= n) {
    st.ReMyPrizeWeiState = false;
    return out;
  }
  if (st.t_RePoolWei >= kSettleStep) {
    out.push_back({LabelOf(st.RePoolWei), fromRight(st.RePoolWei), true});
    ++st.RePoolWei;
    st.t_RePoolWei = 0;
    return out;
  }
  if (MsUntilDigitStep(st, nowMs) != 0) return out;
  const std::string digit(1, static_cast<char>('0' + st.t_RePoolWei));
  for (size_t k = st.RePoolWei; k < n; ++k) out.push_back({LabelOf(k), digit, true});
  ++st.t_RePoolWei;
  st.RefreshMyPrizeTime = nowMs;
  return out;
}

// The roll's end, a position's settling and the blanking of a label that shows come at the
// next tick.
uint32_t MsUntilPoolStep(const State& st, uint32_t nowMs, bool blankedShown) {
  if (st.RePoolWei == 0 && blankedShown) return 0;
  if (st.RePoolWei >= PoolText(st.NewPrizePool).size() || st.t_RePoolWei >= kSettleStep) return 0;
  return MsUntilDigitStep(st, nowMs);
}

std::vector<PoolLabelChange> SetPrizePool(State& st, double amount, uint32_t nowMs) {
  if (st.NewPrizePool > 0 && st.NewPrizePool != amount) {
    st.NewPrizePool = amount;
    st.RefreshMyPrizeTime.reset();
    st.RePoolWei = 0;
    st.t_RePoolWei = 0;
    st.ReMyPrizeWeiState = true;
    return {};
  }
  st.ReMyPrizeWeiState = false;
  st.NewPrizePool = amount;
  return ShowPrizePool(st, nowMs);
}

}  // namespace economy
