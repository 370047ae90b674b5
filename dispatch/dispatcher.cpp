#include "dispatch/dispatcher.h"

#include "dispatch/keep_alive.h"
#include "dispatch/records.h"

namespace dispatch {
namespace {

bool IsSeatBit(uint8_t bit) { return bit == 1 || bit == 2 || bit == 4 || bit == 8; }

}  // namespace

void Dispatcher::JieMa_Ctrl(session::Record& m) {
  if (!flow_) return;
  const uint8_t cmd = m[session::kCmdOffset];
  if (CarriesSessionTag(cmd))
    s_.dispatch.SessionTag = {m[session::kTagOffset], m[session::kTagOffset + 1]};
  ApplyKeepAlive(KeepAliveAfter(m, s_.cards.custom[0].seat, s_.hand.handDealt), st_.TimerKeepAlive);
  if (cmd == session::kCmdLogin) {
    LoginReply(m);
  } else if (ReadReloginResult(m) == 1) {
    st_.isOnline = true;
    st_.slowLeave = true;
  } else if (cmd == session::kCmdPlayerInfo) {
    PlayerInfo(m);
  } else if (cmd >= 72 && cmd <= 99 && cmd != 88 && match_) {
    tournament::MatchMsgDecode(m, *match_);
  }
}

void Dispatcher::LoginReply(const session::Record& m) {
  const std::optional<dispatch::LoginReply> reply = ReadLoginReply(m);
  st_.holdPropMsg1 = st_.holdPropMsg2 = st_.HoldLeaveMsg = false;
  st_.HeldPropMsg1.fill(0);
  st_.HeldPropMsg2.fill(0);
  st_.Disconnect_Flag = false;
  s_.table.turnSeconds = s_.table.autoTurn ? 2 : reply->turnSeconds;
  if (reply->result == 1) {
    st_.LoggedIn = st_.isOnline = true;
    st_.cd.timeOut2F1_Num = 2;
    flow_->hallWindow.PostHallMessage(session::kHallStatus);
  } else {
    flow_->hallWindow.PostHallMessage(session::kHallConnect);
    flow_->hallWindow.RestoreHallWindow();
    if (!flow_->ended) flow_->EndProgram();
  }
}

void Dispatcher::PlayerInfo(const session::Record& m) {
  const std::optional<dispatch::PlayerInfo> info = ReadPlayerInfo(m);
  // Seats come from the server's bytes: only the four seat bits name a seat.
  if (!IsSeatBit(info->receiverSeat) || !IsSeatBit(info->describedSeat)) return;
  const int seat = cards::RelativeSeat(info->describedSeat, info->receiverSeat);
  s_.cards.custom[0].seat = info->receiverSeat;
  s_.cards.custom[seat].seat = info->describedSeat;
  s_.cards.custom[seat].name = info->uid;
  if (platform::Label* label = form_.Nid.Find(seat)) label->SetCaption(info->username);
  s_.economy.vipAnimOn = true;
}

}  // namespace dispatch
