#pragma once
// The tournament's requests to the server and the notice line for the player.
#include <cstdint>
#include <string_view>

#include "session/record.h"
#include "session/state.h"
#include "social/log_ticker.h"
#include "tournament/state.h"

namespace tournament {

constexpr uint8_t kCmdMatchSignUp = 72;
constexpr uint8_t kCmdMatchRanking = 79;
constexpr uint8_t kCmdServerTime = 81;

// The send queue and the session tag that requests go out with.
struct MatchSendPath {
  session::State& session;
  const session::SessionTagBytes& SessionTag;
};

// A request: the command in byte 3, the match id from byte 16 low byte first, all else 0.
session::Record MatchRequest(uint8_t cmd, int32_t id);

void SendMatchSignUp(const MatchSendPath& out, int32_t id);
void SendMatchRankRequest(const MatchSendPath& out, int32_t id);
// Also notes the request's tick once the record is queued.
void SendServerTimeRequest(const MatchSendPath& out, State& st, uint32_t nowTick);

using social::AddSysMsg;

}  // namespace tournament
