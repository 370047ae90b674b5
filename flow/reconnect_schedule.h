#pragma once
// When a lost connection is tried again: the first attempt once the wait timer has run out
// (TimerReconnect), then one each tick of the attempts' timer (TimerCount, every 3 s) until the
// socket stands again, 2,001 attempts in all; then the client gives up.
#include <cstdint>

#include "session/state.h"

namespace flow {

constexpr int16_t kLastAttempt = 2000;  // counted from 0

enum class ReconnectStep {
  kReconnected,  // the socket stands: the attempts end
  kAttempt,      // one more relogin attempt
  kGiveUp,       // the last attempt failed: the attempts end and the player is told
};

// At a tick of the attempts' timer, after `made` attempts.
ReconnectStep NextReconnectStep(bool connected, int16_t made);

// The schedule on the session's reconnection state; its timers only started and stopped here.
class ReconnectSchedule {
 public:
  explicit ReconnectSchedule(session::ReconnectState& rs) : rs_(rs) {}

  // A new series of attempts, counted from 0, or the series under way resumed with its count
  // (a relogin failed); no effect while the attempts run.
  void Start();
  // The series ends: no attempt follows, and the next loss counts from 0.
  void Stop();
  // A relogin was accepted: the next loss counts from 0.
  void EndSeries() { rs_.underWay = false; }
  // The wait timer's tick: once the wait is over, the attempts' timer takes over.
  void WaitTick();
  // The attempts' timer's tick: an attempt is counted; the socket connected stops the attempts
  // while the series waits for its relogin's answer; the end of the attempts ends the series.
  ReconnectStep AttemptTick(bool connected);

 private:
  session::ReconnectState& rs_;
};

}  // namespace flow
