#include "platform/clock.h"

#include <algorithm>

namespace platform {
namespace {

// Signed distance on the wrapping counter: how far `due` lies after `now`.
int32_t Until(uint32_t due, uint32_t now) { return static_cast<int32_t>(due - now); }

}  // namespace

Clock::~Clock() {
  for (ClockTimer* t : timers_) t->clock_ = nullptr;
}

void Clock::Add(ClockTimer* timer) {
  timers_.push_back(timer);
  Changed();
}

void Clock::Remove(ClockTimer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
  Changed();
}

void Clock::Changed() {
  if (running_ == 0) TimersChanged();
}

std::optional<uint32_t> Clock::MsUntilNextDue() {
  const uint32_t now = TickMs();
  std::optional<uint32_t> next;
  for (ClockTimer* t : timers_) {
    if (!t->Runs()) continue;
    uint32_t due = t->dueMs_;
    if (const uint32_t work = t->MsUntilWork(); work != 0) {
      // The idle ticks before now go by; one due now is left to the timers' round, where a
      // timer firing before it at the same moment may still give it work.
      t->dueMs_ = t->TickAtOrAfter(now);
      if (t->dueMs_ != now) {
        if (work == kNoDeadline) continue;
        due = t->TickAtOrAfter(now + work);
      }
    }
    const uint32_t wait = static_cast<uint32_t>(std::max<int32_t>(0, Until(due, now)));
    if (!next || wait < *next) next = wait;
  }
  return next;
}

void Clock::RunDueTimers() {
  ++running_;
  const uint64_t round = ++round_;
  for (;;) {
    // The earliest due timer not yet fired in this round; the list may change while a handler
    // runs, so it is searched afresh each time.
    const uint32_t now = TickMs();
    ClockTimer* next = nullptr;
    for (ClockTimer* t : timers_) {
      if (!t->Runs() || t->round_ == round) continue;
      // Idle ticks before now go by; a timer with work now fires late, as any other.
      if (Until(t->dueMs_, now) < 0 && t->MsUntilWork() != 0) t->dueMs_ = t->TickAtOrAfter(now);
      if (Until(t->dueMs_, now) > 0) continue;
      if (!next || Until(t->dueMs_, next->dueMs_) < 0) next = t;
    }
    if (!next) break;
    next->round_ = round;
    const Work work = next->NextWork();
    if (work.ms != 0) {  // nothing to do: the tick goes by
      next->dueMs_ = now + next->interval_;
      continue;
    }
    if (wakeLog_) {
      std::string line = std::to_string(now) + " " + next->name_;
      if (*work.source) line += std::string(": ") + work.source;
      wakeLog_(line);
    }
    next->dueMs_ = now + next->interval_;
    next->firing_ = true;
    std::function<void()> tick = next->onTick_;  // the handler may unbind its own timer
    ClockTimer* fired = next;
    if (tick) tick();
    // Still bound to us: the handler may have destroyed or moved it.
    if (std::find(timers_.begin(), timers_.end(), fired) != timers_.end()) fired->firing_ = false;
  }
  --running_;
  Changed();
}

ClockTimer::~ClockTimer() { Unbind(); }

void ClockTimer::Bind(Clock& clock, std::function<void()> onTick,
                      std::function<Work()> nextWork) {
  Unbind();
  onTick_ = std::move(onTick);
  nextWork_ = std::move(nextWork);
  clock_ = &clock;
  Arm();
  clock.Add(this);
}

void ClockTimer::Unbind() {
  if (!clock_) return;
  Clock* clock = clock_;
  clock_ = nullptr;
  firing_ = false;
  nextWork_ = nullptr;  // it may reach what is being destroyed with its owner
  clock->Remove(this);
}

uint32_t ClockTimer::TickAtOrAfter(uint32_t ms) const {
  const int32_t late = Until(ms, dueMs_);
  if (late <= 0) return dueMs_;
  const uint32_t ticks = (static_cast<uint32_t>(late) + interval_ - 1) / interval_;
  return dueMs_ + ticks * interval_;
}

uint32_t ClockTimer::NthTickMs(uint32_t n) const {
  const uint32_t next = clock_ ? TickAtOrAfter(clock_->TickMs()) : dueMs_;
  return next + (n - 1) * interval_;
}

void ClockTimer::Arm() {
  if (clock_) dueMs_ = clock_->TickMs() + interval_;
}

void ClockTimer::Start() {
  enabled_ = true;
  Arm();
  if (clock_) clock_->Changed();
}

void ClockTimer::Stop() {
  enabled_ = false;
  ++stops_;
  if (clock_) clock_->Changed();
}

void ClockTimer::SetInterval(uint32_t ms) {
  interval_ = ms;
  Arm();
  if (clock_) clock_->Changed();
}

}  // namespace platform
