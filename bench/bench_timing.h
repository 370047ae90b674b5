#pragma once
// What the benchmarks of the window code share: the offscreen application, the clocks and the
// median and quantiles they report with.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "bench/offscreen_app.h"

namespace bench {

using WallClock = std::chrono::steady_clock;

inline double Micros(WallClock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The process's CPU time in microseconds, all its threads (Qt paints with a thread pool): on a
// busy machine the wall time also counts the waits for a core.
inline double CpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// The value that a share q (0 to 1) of the samples do not exceed.
inline double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * v.size()))];
}

inline double Median(std::vector<double> v) { return Quantile(std::move(v), 0.5); }

}  // namespace bench
