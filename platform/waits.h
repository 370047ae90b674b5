#pragma once
// The three ways the client waits: two keep the window alive, one freezes it.
#include <cstdint>
#include <functional>

#include "platform/clock.h"

namespace platform {

// Blocks the thread for the given seconds (to the nearest millisecond); nothing is handled.
void SleepSeconds(Clock& clock, float seconds);

// Lets pending events run until more than `seconds` have passed on the time of day; a wait of 0
// lasts until the time has moved once. Ends also when midnight falls inside the wait.
void WaitSeconds(Clock& clock, float seconds);

// Lets pending events run until `ms` milliseconds have passed on the tick counter (also across
// its wrap); 0 or less returns at once.
void DelayMs(Clock& clock, int16_t ms);

// The same two waits, also ended once `stop` returns true; false when they were stopped. An
// animation passes a test of the table's reset, so that no wait outlives the hand it belongs to.
bool WaitSeconds(Clock& clock, float seconds, const std::function<bool()>& stop);
bool DelayMs(Clock& clock, int16_t ms, const std::function<bool()>& stop);
// DelayMs over the counter's whole range: 0 returns at once.
bool WaitForMs(Clock& clock, uint32_t ms, const std::function<bool()>& stop);

// Lets events run until `done` or `stop` returns true; false when stopped. Between events the
// thread sleeps until the next event, the clock's next due timer or `msLeft()` milliseconds from
// now: how long `done` can stay false by the passing of time alone (none: only an event or a
// timer can end the wait).
bool WaitUntil(Clock& clock, const std::function<bool()>& done, const std::function<bool()>& stop,
               const std::function<uint32_t()>& msLeft = {});

}  // namespace platform
