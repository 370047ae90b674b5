#pragma once
// Counts a timer's ticks while its own handler still runs on each: the deal's flying card moves
// once a tick of the moving-card timer.
#include <functional>

#include "platform/forms_timer.h"

namespace hand_test {

struct TickCounter {
  explicit TickCounter(platform::Timer& timer) : inner(timer.OnTimer) {
    timer.OnTimer = [this] {
      ++ticks;
      inner();
    };
  }
  std::function<void()> inner;
  int ticks = 0;
};

}  // namespace hand_test
