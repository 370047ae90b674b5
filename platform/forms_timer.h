#pragma once
// Timer: raises Timer every Interval milliseconds while Enabled and Interval > 0, on the clock it
// is given (a form's timers run on the form's clock). Setting Enabled or Interval restarts the
// count. Tick() raises the event at once, as a due tick would (nothing when disabled), for
// tests of a single control. The name is for the clock's wake log.
#include <functional>
#include <string>

#include "platform/clock.h"

namespace platform {

class Timer {
 public:
  explicit Timer(Clock& clock, const char* name = "form timer");
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return static_cast<int>(timer_.Interval()); }
  void SetInterval(int ms);
  bool Enabled() const { return timer_.Enabled(); }
  void SetEnabled(bool enabled);
  // Whether a tick is scheduled (Enabled and Interval > 0).
  bool Running() const { return timer_.Enabled() && timer_.Interval() > 0; }
  void Tick();
  // While `idle` holds, the clock lets the timer's ticks go by without raising Timer (the
  // timer stays enabled; Tick() still raises it).
  void SetIdleWhile(std::function<bool()> idle) { idle_ = std::move(idle); }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // The Timer event.
  std::function<void()> OnTimer;

 private:
  ClockTimer timer_;
  std::function<bool()> idle_;
  std::string tag_;
};

}  // namespace platform
