/*
 * Paces the relogin attempts with two timers that take turns: Start runs the wait timer, WaitTick
 * hands over to the attempts' timer, and AttemptTick decides each step, leaving the connecting to
 * its caller. `loaded` blocks a second Start, while `underWay` keeps the count and start time for
 * a resumed series.
 */
#include "flow/reconnect_schedule.h"

namespace flow {

ReconnectStep NextReconnectStep(const AttemptTickView& v) {
  if (v.connected) return ReconnectStep::kReconnected;
  // With made at 2000 one more attempt is still allowed, the 2,001st; at 2001 the series gives up,
  // even with a connect under way.
  if (v.made > kLastAttempt || v.seriesMs >= kSeriesMs) return ReconnectStep::kGiveUp;
  return v.connectUnderWay ? ReconnectStep::kWait : ReconnectStep::kAttempt;
}

void ReconnectSchedule::Start(uint32_t now) {
  if (rs_.loaded) return;
  rs_.loaded = true;
  if (!rs_.underWay) {
    rs_.ReconnectCount = 0;
    rs_.seriesSinceMs = now;
  }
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

ReconnectStep ReconnectSchedule::AttemptTick(bool connected, bool connectUnderWay, uint32_t now) {
  // Unsigned subtraction survives the clock's wrap: a start at 0xFFFFFF00 and a now of 0x100 give
  // 512 ms.
  const ReconnectStep step = NextReconnectStep(
      {connected, connectUnderWay, rs_.ReconnectCount, now - rs_.seriesSinceMs});
  switch (step) {
    case ReconnectStep::kAttempt:
      ++rs_.ReconnectCount;
      break;
    case ReconnectStep::kWait:
      break;
    case ReconnectStep::kReconnected:
      // The controller goes; its count and time stay with the series until the relogin is
      // accepted.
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
