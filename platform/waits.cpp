#include "platform/waits.h"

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
  return WaitUntil(
      clock, [&] { return elapsed() > seconds; }, stop);
}

bool DelayMs(Clock& clock, int16_t ms, const std::function<bool()>& stop) {
  if (ms <= 0) return !stop();
  const uint32_t start = clock.TickMs();
  // Unsigned difference: the elapsed time stays right when the counter wraps.
  return WaitUntil(
      clock, [&] { return clock.TickMs() - start >= static_cast<uint32_t>(ms); }, stop);
}

bool WaitUntil(Clock& clock, const std::function<bool()>& done, const std::function<bool()>& stop) {
  while (!done()) {
    if (stop()) return false;
    clock.PumpEvents();
  }
  return !stop();
}

}  // namespace platform
