#include "flow/reconnect_schedule.h"

namespace flow {

ReconnectStep NextReconnectStep(bool connected, int16_t made) {
  if (connected) return ReconnectStep::kReconnected;
  return made <= kLastAttempt ? ReconnectStep::kAttempt : ReconnectStep::kGiveUp;
}

void ReconnectSchedule::Start() {
  if (rs_.loaded) return;
  rs_.loaded = true;
  if (!rs_.underWay) rs_.ReconnectCount = 0;
  rs_.underWay = true;
  rs_.ReconnectSeconds = 0;
  rs_.TimerReconnect.Start();
  rs_.TimerCount.Stop();
}

void ReconnectSchedule::Stop() {
  rs_.TimerReconnect.Stop();
  rs_.TimerCount.Stop();
  rs_.loaded = false;
  rs_.underWay = false;
}

void ReconnectSchedule::WaitTick() {
  if (--rs_.ReconnectSeconds > 0) return;
  rs_.TimerReconnect.Stop();
  rs_.ReconnectSeconds = 0;
  rs_.TimerCount.Start();
}

ReconnectStep ReconnectSchedule::AttemptTick(bool connected) {
  const ReconnectStep step = NextReconnectStep(connected, rs_.ReconnectCount);
  switch (step) {
    case ReconnectStep::kAttempt:
      ++rs_.ReconnectCount;
      break;
    case ReconnectStep::kReconnected:
      // The controller goes; its count stays with the series until the relogin is accepted.
      rs_.TimerReconnect.Stop();
      rs_.TimerCount.Stop();
      rs_.loaded = false;
      break;
    case ReconnectStep::kGiveUp:
      Stop();  // a later loss in this run starts a new series
      break;
  }
  return step;
}

}  // namespace flow
