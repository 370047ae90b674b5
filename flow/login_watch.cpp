/*
 * Times a waiting login across ticks, with its start kept in LoginWatchState; the first tick that
 * finds it waiting only starts the clock.
 */
#include "flow/login_watch.h"

namespace flow {
namespace {

// Connecting, sending the login or waiting for its answer.
bool LoginWaits(const session::LoginWatchState& ws, const session::State& st) {
  return !st.LoggedIn && (st.loginPending || (st.DisconnectMonitor && !ws.answered));
}

}  // namespace

bool LoginTimedOut(session::LoginWatchState& ws, const session::State& st, uint32_t nowMs) {
  const bool waiting = LoginWaits(ws, st);
  if (!waiting) {
    ws.watching = false;
    return false;
  }
  if (!ws.watching) {
    ws.watching = true;
    ws.sinceMs = nowMs;
    return false;
  }
  if (nowMs - ws.sinceMs < ws.loginTimeoutMs) return false;
  ws.watching = false;
  return true;
}

bool LoginWatchRuns(const session::LoginWatchState& ws, const session::State& st) {
  // A set flag needs one more tick to clear it, or the next login would be timed from the old
  // sinceMs.
  return ws.watching || LoginWaits(ws, st);
}

}  // namespace flow
