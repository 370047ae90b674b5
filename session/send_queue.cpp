#include "session/send_queue.h"

#include <algorithm>

namespace session {
namespace {

// Writes the chat text (at most 100 characters) from byte 16 and, for chat kinds 1 to 3, the own
// account name from byte 217; consumes the text. Returns the offset after the last byte written.
size_t WriteChat(Record& r, Peers& peers, bool withName) {
  std::string& text = peers.ChatText();
  size_t end = PutGbk(r, kChatTextOffset, GbkFirstChars(text, kChatMaxChars), kChatTextEnd);
  if (withName) end = StrToGbk(r, kSenderNameOffset, peers.ownName(), kSenderNameEnd);
  text.clear();
  return end;
}

bool IsChatKindWithName(int kind) { return kind >= 1 && kind <= 3; }

void MarkQueued(State& st) {
  st.sendPending = true;
  st.sendTicks = 0;
}

}  // namespace

bool QueueRecord(State& st, const Record& r) {
  if (st.SendRing.Free() < kRecordSize) {
    ++st.sendRefused;
    return false;
  }
  st.SendRing.PutRecord(r);
  return true;
}

void SendMsg(State& st, Peers& peers, Record& message) {
  const uint8_t cmd = message[kCmdOffset];
  // The server disconnects a player who sends these outside a hand.
  if ((cmd == kCmdTribute || cmd == kCmdPlay) && !peers.InGame()) return;
  if (cmd == kCmdChat) {
    const uint32_t marker = ReadBe32(message, kChatMarkerOffset);
    if (marker != kPluginChatMarkerA && marker != kPluginChatMarkerB) {
      if (peers.ChatText().empty() && !st.KeepPayload) return;
      const size_t end = WriteChat(message, peers, IsChatKindWithName(message[kChatKindOffset]));
      if (!st.KeepPayload) std::fill(message.begin() + end, message.end(), 0);
    }
  }
  if (cmd == kCmdPlay) message[kOptcheckOffset] = peers.optcheck();
  st.KeepPayload = false;
  WriteTag(message, peers.SessionTag());
  if (QueueRecord(st, message)) MarkQueued(st);
}

void SendMatchMsg(State& st, SessionTagBytes tag, Record& message) {
  WriteTag(message, tag);
  QueueRecord(st, message);
  MarkQueued(st);
}

void SendCmdRecord(State& st, Peers& peers, const CmdRecord& cmd) {
  Record r{};
  WriteBe16(r, 2, static_cast<uint16_t>(cmd.cmd));
  r[kHdr5Offset] = cmd.hdr5;
  r[kSeatOffset] = cmd.seat;
  r[kOptcheckOffset] = cmd.hdr7;
  for (size_t i = 0; i < cmd.arg.size(); ++i) {
    WriteBe16(r, kArgsOffset + 2 * i, static_cast<uint16_t>(cmd.arg[i]));
  }
  if (cmd.cmd == kCmdChat) {
    if (peers.ChatText().empty()) return;
    const size_t end = WriteChat(r, peers, IsChatKindWithName(cmd.arg[0]));
    std::fill(r.begin() + end, r.end(), 0);
  }
  WriteTag(r, peers.SessionTag());
  if (QueueRecord(st, r)) MarkQueued(st);
}

}  // namespace session
