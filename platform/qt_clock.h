#pragma once
#include "platform/clock.h"

namespace platform {

// The real clock: steady milliseconds, local time of day, the Qt event loop.
class QtClock : public Clock {
 public:
  uint32_t TickMs() override;
  double SecondsOfDay() override;
  void PumpEvents() override;
  void Sleep(uint32_t ms) override;
};

}  // namespace platform
