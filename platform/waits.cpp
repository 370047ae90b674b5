#include "platform/waits.h"

#include <cmath>

namespace platform {

void SleepSeconds(Clock& clock, float seconds) {
  long ms = std::lround(static_cast<double>(seconds) * 1000.0);
  if (ms > 0) clock.Sleep(static_cast<uint32_t>(ms));
}

void WaitSeconds(Clock& clock, float seconds) {
  constexpr double kSecondsPerDay = 86400.0;
  const double start = clock.SecondsOfDay();
  auto elapsed = [&] {
    double d = clock.SecondsOfDay() - start;
    return d < 0 ? d + kSecondsPerDay : d;  // the time of day went past midnight
  };
  while (elapsed() <= seconds) clock.PumpEvents();
}

void DelayMs(Clock& clock, int16_t ms) {
  if (ms <= 0) return;
  const uint32_t start = clock.TickMs();
  // Unsigned difference: the elapsed time stays right when the counter wraps.
  while (clock.TickMs() - start < static_cast<uint32_t>(ms)) clock.PumpEvents();
}

}  // namespace platform
