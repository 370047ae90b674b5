#pragma once
// When a lost connection is tried again: the first attempt once the wait timer has run out
// (TimerReconnect), then one each tick of the attempts' timer (TimerCount, every 3 s) until the
// connection stands again, 2,001 attempts in all, or as long as those take when each fails at
// once; then the client gives up.
#include <cstdint>

#include "session/state.h"

namespace flow {

constexpr int16_t kLastAttempt = 2000;  // counted from 0
using session::kAttemptMs;  // the attempts' timer
// A series ends on its time as well as on its count: an attempt whose relogin waits its 30 s for
// an answer must not stretch the give-up from about 100 minutes to hours.
constexpr uint32_t kSeriesMs = (kLastAttempt + 2) * kAttemptMs;

enum class ReconnectStep {
  kReconnected,  // the connection stands: the attempts end
  kWait,         // the attempt's connect is under way and within its time: left alone
  kAttempt,      // one more relogin attempt
  kGiveUp,       // the last attempt failed, or the series' time is over: the player is told
};

// What a tick of the attempts' timer finds.
struct AttemptTickView {
  bool connected = false;        // the connection stands (through the proxy, its handshake done)
  bool connectUnderWay = false;  // it is being made, within its connect's time
  int16_t made = 0;              // attempts made in the series
  uint32_t seriesMs = 0;         // since the series began
};

ReconnectStep NextReconnectStep(const AttemptTickView& v);

// The schedule on the session's reconnection state; its timers only started and stopped here.
class ReconnectSchedule {
 public:
  explicit ReconnectSchedule(session::ReconnectState& rs) : rs_(rs) {}

  // A new series of attempts, counted from 0 and timed from `now`, or the series under way
  // resumed with its count and time (a relogin failed); no effect while the attempts run.
  void Start(uint32_t now);
  // The series ends: no attempt follows, and the next loss starts a series of its own.
  void Stop();
  // The wait timer's tick: once the wait is over, the attempts' timer takes over.
  void WaitTick();
  // The attempts' timer's tick: an attempt is counted; the connection standing stops the attempts
  // while the series waits for its relogin's answer; the end of the attempts ends the series.
  ReconnectStep AttemptTick(bool connected, bool connectUnderWay, uint32_t now);

 private:
  session::ReconnectState& rs_;
};

}  // namespace flow
