#pragma once
// A window timer stepped through the Clock: enabled or not, due once its interval has passed
// since it was started or last fired.
#include <cstdint>

namespace session {

class ClockTimer {
 public:
  explicit ClockTimer(uint32_t intervalMs) : interval_(intervalMs) {}

  void Start(uint32_t nowMs) {
    enabled_ = true;
    lastMs_ = nowMs;
  }
  void Stop() { enabled_ = false; }
  bool Enabled() const { return enabled_; }
  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t ms) { interval_ = ms; }

  // True when due at nowMs; the next period then counts from nowMs.
  bool Due(uint32_t nowMs) {
    if (!enabled_ || nowMs - lastMs_ < interval_) return false;
    lastMs_ = nowMs;
    return true;
  }

 private:
  uint32_t interval_;
  bool enabled_ = false;
  uint32_t lastMs_ = 0;
};

}  // namespace session
