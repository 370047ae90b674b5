#pragma once
// Timer: raises Timer every Interval milliseconds while Enabled and Interval > 0. Setting
// Enabled or Interval restarts the count. Tick() raises the event at once, as a due tick would
// (nothing when disabled), so tests need no real time.
#include <QTimer>
#include <functional>
#include <string>

namespace platform {

class Timer {
 public:
  Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Whether a real tick is scheduled (Enabled and Interval > 0).
  bool Running() const { return timer_.isActive(); }
  void Tick();

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // The Timer event.
  std::function<void()> OnTimer;

 private:
  void Apply();
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
  std::string tag_;
};

}  // namespace platform
