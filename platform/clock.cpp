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
  for (const ClockTimer* t : timers_) {
    if (!t->Runs()) continue;
    const uint32_t wait = static_cast<uint32_t>(std::max<int32_t>(0, Until(t->dueMs_, now)));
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
      if (!t->Runs() || t->round_ == round || Until(t->dueMs_, now) > 0) continue;
      if (!next || Until(t->dueMs_, next->dueMs_) < 0) next = t;
    }
    if (!next) break;
    next->round_ = round;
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

void ClockTimer::Bind(Clock& clock, std::function<void()> onTick) {
  Unbind();
  onTick_ = std::move(onTick);
  clock_ = &clock;
  Arm();
  clock.Add(this);
}

void ClockTimer::Unbind() {
  if (!clock_) return;
  Clock* clock = clock_;
  clock_ = nullptr;
  firing_ = false;
  clock->Remove(this);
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

void FakeClock::Move(uint32_t ms) {
  movedMs_ += ms;
  tickMs += ms;  // wraps like the real counter
  dayMs = static_cast<uint32_t>((uint64_t{dayMs} + ms) % kMsPerDay);
}

void FakeClock::Advance(uint32_t ms) {
  const uint64_t end = movedMs_ + ms;
  while (movedMs_ < end || MsUntilNextDue() == 0u) {
    // A handler that waits moves the clock itself, maybe past the end.
    const uint64_t left = end > movedMs_ ? end - movedMs_ : 0;
    const std::optional<uint32_t> next = MsUntilNextDue();
    if (!next || *next > left) {
      Move(static_cast<uint32_t>(left));
      break;
    }
    Move(*next);
    RunDueTimers();
  }
}

void FakeClock::PumpEvents() {
  ++pumpCount;
  Advance(pumpStepMs);
  if (onPump) onPump();
}

void FakeClock::Sleep(uint32_t ms) {
  sleptMs += ms;
  Move(ms);
}

}  // namespace platform
