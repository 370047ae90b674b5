#include "app/login_dispatch.h"

#include <cstring>

#include "uikit/gbk.h"

namespace app {
namespace {

constexpr uint32_t kKeepAliveMs = 5000;
constexpr uint8_t kCmdPlayerInfo = 20;
constexpr int kNicknameOffset = 16, kNicknameBytes = 32;
constexpr int kAccountOffset = 168, kAccountBytes = 16;
constexpr int kDescribedSeatOffset = 226;

bool IsSeatBit(uint8_t bit) { return bit == 1 || bit == 2 || bit == 4 || bit == 8; }

// Bytes of a record up to the first 0, at most count.
std::string_view Text(const session::Record& m, int offset, int count) {
  const char* text = reinterpret_cast<const char*>(m.data() + offset);
  return std::string_view(text, strnlen(text, count));
}

}  // namespace

void LoginDispatch::JieMa_Ctrl(session::Record& m) {
  if (!session_) return;
  const uint8_t cmd = m[session::kCmdOffset];
  if (session::CarriesSessionTag(cmd)) session_->peers.tag = {m[260], m[261]};
  if (cmd == session::kCmdLogin) {
    LoginReply(m);
  } else if (cmd == session::kCmdReloginResult && m[15] == 1) {
    session_->flow.st.isOnline = true;
    slowLeave() = true;
  } else if (cmd == kCmdPlayerInfo) {
    PlayerInfo(m);
  }
}

void LoginDispatch::LoginReply(const session::Record& m) {
  session::Flow& flow = session_->flow;
  session::State& st = flow.st;
  st.TimerKeepAlive.SetInterval(kKeepAliveMs);
  st.TimerKeepAlive.Start();
  st.holdPropMsg1 = st.holdPropMsg2 = st.HoldLeaveMsg = false;
  st.HeldPropMsg1.fill(0);
  st.HeldPropMsg2.fill(0);
  st.Disconnect_Flag = false;
  table_.turnSeconds = table_.autoTurn ? 2 : m[11];
  if (m[15] == 1) {
    st.LoggedIn = st.isOnline = true;
    flow.cd.timeOut2F1_Num = 2;
    flow.hallWindow.PostHallMessage(session::kHallStatus);
  } else {
    flow.hallWindow.PostHallMessage(session::kHallConnect);
    flow.hallWindow.RestoreHallWindow();
    if (!flow.ended) flow.EndProgram();
  }
}

void LoginDispatch::PlayerInfo(const session::Record& m) {
  // Seats come from the server's bytes: only the four seat bits name a seat.
  const uint8_t own = m[6], described = m[kDescribedSeatOffset];
  if (!IsSeatBit(own) || !IsSeatBit(described)) return;
  const int seat = cards::RelativeSeat(described, own);
  cards_.custom[0].seat = own;
  session_->peers.seat = own;
  cards_.custom[seat].seat = described;
  cards_.custom[seat].name = std::string(Text(m, kAccountOffset, kAccountBytes));
  if (platform::Label* label = form_.Nid.Find(seat)) {
    label->SetCaption(uikit::FromGbk(Text(m, kNicknameOffset, kNicknameBytes)));
  }
  vipAnimOn() = true;
}

}  // namespace app
