#include "session/send_queue.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "session/record_text.h"
#include "session/records.h"

namespace session {
namespace {

// Writes the chat text (at most 100 characters) from byte 16 and, for chat kinds 1 to 3, the own
// account name from byte 217; consumes the text. Returns the offset after the last byte written.
size_t WriteChat(Record& r, States& others, bool withName) {
  std::string& text = others.social.ChatText;
  size_t end = PutGbk(r, kChatTextOffset, GbkFirstChars(text, kChatMaxChars), kChatTextEnd);
  if (withName) end = StrToGbk(r, kSenderNameOffset, others.cards.custom[0].name, kSenderNameEnd);
  text.clear();
  return end;
}

bool IsChatKindWithName(int kind) { return kind >= 1 && kind <= 3; }

void MarkQueued(State& st) {
  st.sendPending = true;
  st.sendTicks = 0;
}

// Takes the records that match out of the queue, in order; the rest stays queued as it was.
template <typename Match>
std::vector<Record> TakeQueued(State& st, Match match) {
  std::vector<Record> taken, rest;
  while (st.SendRing.Waiting() >= kRecordSize) {
    Record r;
    st.SendRing.TakeRecord(r);
    (match(r) ? taken : rest).push_back(r);
  }
  st.SendRing.Empty();  // and any part of a record
  for (const Record& r : rest) QueueRecord(st, r);
  return taken;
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

QueueKind KindOf(const Record& r) {
  const uint8_t cmd = r[kCmdOffset];
  return cmd == kCmdPlay || cmd == kCmdTribute ? QueueKind::kMoves : QueueKind::kOther;
}

std::vector<Record> TakePluginRecords(State& st) {
  return TakeQueued(st,
                    [](const Record& r) { return PluginItemNumber(r) >= 0 || IsPluginChat(r); });
}

void ApplyToQueue(State& st, const QueueFates& fates, bool inGame) {
  const auto any = [&](Fate f) { return std::find(fates.begin(), fates.end(), f) != fates.end(); };
  TakeQueued(st, [&](const Record& r) {  // dropped, and any part of a record with them
    const QueueKind kind = KindOf(r);
    const Fate fate = fates[static_cast<size_t>(kind)];
    return fate == Fate::kEnds || (fate == Fate::kGoesOut && kind == QueueKind::kMoves && !inGame);
  });
  // Only the link's return lets out what waits for it: an event that drops some records while
  // the link is down leaves the rest, and what comes later, waiting. One that ends every kind
  // leaves nothing to hold: what comes later is for the next connection.
  const bool allEnd = std::all_of(fates.begin(), fates.end(), [](Fate f) { return f == Fate::kEnds; });
  if (any(Fate::kWaits)) {
    st.sendHeld = true;
  } else if (any(Fate::kGoesOut) || allEnd) {
    st.sendHeld = false;
  }
  if (!st.sendHeld && st.SendRing.Waiting() != 0) MarkQueued(st);
}

bool SendMsg(State& st, States& others, Record& message) {
  const uint8_t cmd = message[kCmdOffset];
  // The server disconnects a player who sends these outside a hand.
  if ((cmd == kCmdTribute || cmd == kCmdPlay) && !others.hand.InGame) return false;
  if (cmd == kCmdChat) {
    if (!IsPluginChat(message)) {
      if (others.social.ChatText.empty()) return false;
      const size_t end = WriteChat(message, others, IsChatKindWithName(message[kChatKindOffset]));
      std::fill(message.begin() + end, message.end(), 0);
    }
  }
  if (cmd == kCmdPlay) message[kOptcheckOffset] = others.dispatch.optcheck;
  WriteTag(message, others.dispatch.SessionTag);
  if (!QueueRecord(st, message)) return false;
  MarkQueued(st);
  return true;
}

void ReleaseHeldPropRecords(State& st, States& others) {
  // A hold still set has caught nothing to let out.
  for (auto [held, waiting] : {std::pair{&st.HeldPropMsg1, st.holdPropMsg1},
                               std::pair{&st.HeldPropMsg2, st.holdPropMsg2}}) {
    if ((*held)[kCmdOffset] == 0 || waiting) continue;
    Record r = *held;
    (*held)[kCmdOffset] = 0;
    SendMsg(st, others, r);
  }
  st.holdPropMsg1 = st.holdPropMsg2 = false;
}

void SendReadyAgain(State& st, uint32_t nowMs) {
  const bool queued = !TakeQueued(st, IsReadyRecord).empty();
  if (st.readyUnanswered || queued) st.readyOwedFromMs = nowMs + kReadyAnswerMs;
}

std::optional<uint32_t> MsUntilReadyOwed(const State& st, uint32_t nowMs) {
  if (!st.readyOwedFromMs) return std::nullopt;
  if (st.RecvRing.Waiting() != 0 || !st.leaveHold.kept.empty() || st.SendRing.Waiting() != 0) {
    return std::nullopt;
  }
  return platform::MsUntil(*st.readyOwedFromMs, nowMs);
}

// Queued, it waits for no answer until it has gone out again: a link lost before then keeps it
// queued, and the next relogin owes it once more.
void SendReadyOwed(State& st, States& others, uint32_t nowMs) {
  if (MsUntilReadyOwed(st, nowMs) != 0u) return;
  const std::optional<Record> bet = st.betSent;
  st.EndReadyWait();
  if (bet) {
    Record r = *bet;
    SendMatchMsg(st, others.dispatch.SessionTag, r);
  }
  Record r = ReadyRecord(others.cards.custom[0].seat);
  SendMsg(st, others, r);
}

void SendMatchMsg(State& st, SessionTagBytes tag, Record& message) {
  WriteTag(message, tag);
  QueueRecord(st, message);
  MarkQueued(st);
}

void SendCmdRecord(State& st, States& others, const CmdRecord& cmd) {
  Record r{};
  WriteBe16(r, 2, static_cast<uint16_t>(cmd.cmd));
  r[kHdr5Offset] = cmd.hdr5;
  r[kSeatOffset] = cmd.seat;
  r[kOptcheckOffset] = cmd.hdr7;
  for (size_t i = 0; i < cmd.arg.size(); ++i) {
    WriteBe16(r, kArgsOffset + 2 * i, static_cast<uint16_t>(cmd.arg[i]));
  }
  if (cmd.cmd == kCmdChat) {
    if (others.social.ChatText.empty()) return;
    const size_t end = WriteChat(r, others, IsChatKindWithName(cmd.arg[0]));
    std::fill(r.begin() + end, r.end(), 0);
  }
  WriteTag(r, others.dispatch.SessionTag);
  if (QueueRecord(st, r)) MarkQueued(st);
}

}  // namespace session
