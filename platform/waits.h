#pragma once
// The three ways the game code waits: two keep the window alive, one freezes it.
#include <cstdint>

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

}  // namespace platform
