#pragma once
// The tournament clock: the server's time (81), the automatic sign-up window (90), and the
// once-a-second pass of the main loop's tick that keeps the countdowns, the automatic sign-up,
// the tournament button's captions and the ranking panel current.
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "tournament/match_context.h"
#include "tournament/records.h"

namespace tournament {

void OnServerTime(MatchContext& ctx, const ServerTimeReply& rec);
void OnAutoSignUpWindow(MatchContext& ctx, const AutoSignUpWindow& rec);

// Called on every tick of the main loop with its millisecond tick and whether the client is
// logged in and connected. Runs a pass at the first tick after a server time, then once every
// whole second the clock has advanced by.
void refreshLeftTime(MatchContext& ctx, uint32_t nowMs, bool isOnline);
// Milliseconds from nowMs to refreshLeftTime's next pass (0: the pass runs at this tick);
// platform::kNoDeadline while the clock does not run.
uint32_t MsUntilClockPass(const State& st, uint32_t nowMs, bool isOnline);

// Seconds to the start of a session, or to its end while it runs, from the seconds since its
// start (negative before it) and its length.
int64_t SecondsLeft(uint8_t CPstate, int64_t span, int32_t duration);

// The countdown and sign-up count texts of a current-session list row, from its seconds left,
// which are first recomputed from the clock when the clock runs. The first draw of a row and
// every refresh after it give the same texts.
struct RowCountdown {
  std::string left, num;
};
RowCountdown CountdownOf(const State& st, MatchInstance& e);

}  // namespace tournament
