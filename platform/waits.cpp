#include "platform/waits.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SleepSeconds(Clock& clock, float seconds) {
  long ms = std::lround(static_cast<double>(seconds) * 1000.0);
  if (ms > 0) clock.Sleep(static_cast<uint32_t>(ms));
}

void WaitSeconds(Clock& clock, float seconds) {
  WaitSeconds(clock, seconds, [] { return false; });
}

void DelayMs(Clock& clock, int16_t ms) {
  DelayMs(clock, ms, [] { return false; });
}

bool WaitSeconds(Clock& clock, float seconds, const std::function<bool()>& stop) {
  constexpr double kSecondsPerDay = 86400.0;
  const double start = clock.SecondsOfDay();
  auto elapsed = [&] {
    double d = clock.SecondsOfDay() - start;
    return d < 0 ? d + kSecondsPerDay : d;  // the time of day went past midnight
  };
  // Wakes in time for the first millisecond past the wait.
  auto msLeft = [&]() -> uint32_t {
    const double left = std::floor((seconds - elapsed()) * 1000.0) + 1.0;
    if (!(left < double{kNoDeadline})) return kNoDeadline;
    return left > 0 ? static_cast<uint32_t>(left) : 0;
  };
  return WaitUntil(
      clock, [&] { return elapsed() > seconds; }, stop, msLeft);
}

bool DelayMs(Clock& clock, int16_t ms, const std::function<bool()>& stop) {
  return WaitForMs(clock, ms > 0 ? static_cast<uint32_t>(ms) : 0, stop);
}

bool WaitForMs(Clock& clock, uint32_t ms, const std::function<bool()>& stop) {
  const uint32_t start = clock.TickMs();
  // Unsigned difference: the elapsed time stays right when the counter wraps.
  auto elapsed = [&] { return clock.TickMs() - start; };
  return WaitUntil(
      clock, [&] { return elapsed() >= ms; }, stop, [&] { return ms - std::min(ms, elapsed()); });
}

bool WaitUntil(Clock& clock, const std::function<bool()>& done, const std::function<bool()>& stop,
               const std::function<uint32_t()>& msLeft) {
  while (!done()) {
    if (stop()) return false;
    clock.WaitForEvents(msLeft ? msLeft() : kNoDeadline);
  }
  return !stop();
}

}  // namespace platform
