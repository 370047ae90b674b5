#include "tournament/senders.h"

#include "session/send_queue.h"

namespace tournament {
namespace {

constexpr size_t kMatchIdOffset = 16;

void Send(const MatchSendPath& out, session::Record r) {
  session::SendMatchMsg(out.session, out.SessionTag, r);
}

}  // namespace

session::Record MatchRequest(uint8_t cmd, int32_t id) {
  session::Record r{};
  r[session::kCmdOffset] = cmd;
  session::WriteLe32(r, kMatchIdOffset, static_cast<uint32_t>(id));
  return r;
}

void SendMatchSignUp(const MatchSendPath& out, int32_t id) {
  Send(out, MatchRequest(kCmdMatchSignUp, id));
}

void SendMatchRankRequest(const MatchSendPath& out, int32_t id) {
  Send(out, MatchRequest(kCmdMatchRanking, id));
}

void SendServerTimeRequest(const MatchSendPath& out, State& st, uint32_t nowTick) {
  Send(out, MatchRequest(kCmdServerTime, 0));
  st.timeRequestTick = nowTick;
}

}  // namespace tournament
