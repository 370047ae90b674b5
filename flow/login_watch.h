#pragma once
// The watch on a login that never gets accepted.
#include <cstdint>

#include "session/state.h"

namespace flow {

// One tick's look: true once the login has waited longer than the time-out, while connecting,
// sending or waiting for the answer. The watch then starts over.
bool LoginTimedOut(session::LoginWatchState& ws, const session::State& st, uint32_t nowMs);
// Whether the watch has work at the next tick: it watches, or is to start or to end.
bool LoginWatchRuns(const session::LoginWatchState& ws, const session::State& st);

}  // namespace flow
