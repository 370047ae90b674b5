#pragma once
// Time sources, the event pump and the window timers, behind one interface so that tests run on
// a fake clock. Every timer of the client runs on the client's one clock: the real clock wakes
// the event loop when the next timer is due, the fake clock fires due timers as it advances.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ClockTimer;

// A WaitForEvents without a time limit of its own.
constexpr uint32_t kNoDeadline = UINT32_MAX;

// When a timer's handler next has work: in `ms` milliseconds (0: now; kNoDeadline: none in
// sight), and for the wake log what has it.
struct Work {
  Work(uint32_t ms = 0, const char* source = "") : ms(ms), source(source) {}
  uint32_t ms;
  const char* source;
};

// The sooner of two: a source that has work before another wakes the timer for it. On a tie the
// first, so the wake log names the sources in the order they are asked.
inline Work Sooner(const Work& a, const Work& b) { return b.ms < a.ms ? b : a; }

// Milliseconds from `now` until `due` on the wrapping millisecond counter; 0 once it is reached.
inline uint32_t MsUntil(uint32_t due, uint32_t now) {
  const int32_t left = static_cast<int32_t>(due - now);
  return left > 0 ? static_cast<uint32_t>(left) : 0;
}

class Clock {
 public:
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  virtual ~Clock();

  // Millisecond counter that wraps at 2^32 (the system's tick counter).
  virtual uint32_t TickMs() = 0;
  // Seconds since local midnight, with a fractional part; wraps to 0 at midnight.
  virtual double SecondsOfDay() = 0;
  // Lets all pending window, timer and socket events run once.
  virtual void PumpEvents() = 0;
  // As PumpEvents, after sleeping until an event arrives, the next timer is due or `maxMs`
  // have passed, whichever comes first.
  virtual void WaitForEvents(uint32_t maxMs) = 0;
  // Blocks the thread; no event is handled meanwhile.
  virtual void Sleep(uint32_t ms) = 0;

  // Milliseconds until the next enabled timer is due (0 when one is overdue); none when no
  // timer runs. A timer whose handler is running does not count; one that skips idle ticks
  // counts its first tick with work, and lets its idle ticks before now go by.
  std::optional<uint32_t> MsUntilNextDue();
  // Fires every timer that is due now, earliest due first; each fires at most once a call.
  void RunDueTimers();

  // While set, each timer that fires writes a line here first: the clock's time, the timer's
  // name and what has work, as "12345 main loop: ready countdown".
  void SetWakeLog(std::function<void(const std::string&)> log) { wakeLog_ = std::move(log); }

 protected:
  // Called whenever the next due time may have changed.
  virtual void TimersChanged() {}
  // Reports a change through TimersChanged, once no timer's handler runs.
  void Changed();

 private:
  friend class ClockTimer;
  void Add(ClockTimer* timer);
  void Remove(ClockTimer* timer);

  std::vector<ClockTimer*> timers_;  // in the order they were bound: ties fire in this order
  std::function<void(const std::string&)> wakeLog_;
  uint64_t round_ = 0;
  int running_ = 0;  // nested RunDueTimers calls; changes are reported once they end
};

// A window timer: while enabled with an interval above 0, OnTick runs every interval
// milliseconds, counted from Start (or the last change of the interval, or the last tick). It
// runs once it is bound to a clock; before that it only keeps its settings. A handler that
// waits with events running is not entered again by its own timer.
//
// A timer bound with nextWork skips the ticks that would find nothing to do. Whenever the
// clock looks at it, it asks when its handler next has work (Work); a tick that comes before
// then goes by without running the handler, and the clock does not wake for it. The ticks that
// run keep the timer's cadence, so a handler whose idle ticks change nothing sees what it would
// see if every tick had run. The name is for the wake log.
class ClockTimer {
 public:
  explicit ClockTimer(uint32_t intervalMs = 0, const char* name = "timer")
      : interval_(intervalMs), name_(name) {}
  ClockTimer(const ClockTimer&) = delete;
  ClockTimer& operator=(const ClockTimer&) = delete;
  ~ClockTimer();

  void Bind(Clock& clock, std::function<void()> onTick, std::function<Work()> nextWork = {});
  void Unbind();

  void Start();
  void Stop();
  bool Enabled() const { return enabled_; }
  uint32_t Interval() const { return interval_; }
  // Restarts the count when the timer runs.
  void SetInterval(uint32_t ms);
  // Times Stop has been called; a handler compares it to see whether it was stopped meanwhile.
  uint64_t Stops() const { return stops_; }
  // The time of the n-th tick to come on the timer's cadence (n from 1), whether or not the
  // ticks between have work; a tick under way is past. A step that counts n ticks from now is
  // due then.
  uint32_t NthTickMs(uint32_t n) const;

 private:
  friend class Clock;
  bool Runs() const { return clock_ && enabled_ && interval_ > 0 && !firing_; }
  void Arm();
  // When the handler has work; now for a timer that skips no ticks.
  Work NextWork() const { return nextWork_ ? nextWork_() : Work{}; }
  uint32_t MsUntilWork() const { return NextWork().ms; }
  // The first of the timer's ticks at or after `ms`.
  uint32_t TickAtOrAfter(uint32_t ms) const;

  Clock* clock_ = nullptr;
  std::function<void()> onTick_;
  std::function<Work()> nextWork_;
  uint32_t interval_;
  const char* name_;
  bool enabled_ = false;
  bool firing_ = false;
  uint32_t dueMs_ = 0;
  uint64_t round_ = 0;
  uint64_t stops_ = 0;
};

constexpr uint32_t kMsPerDay = 24u * 3600u * 1000u;

}  // namespace platform
