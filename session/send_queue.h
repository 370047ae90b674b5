#pragma once
// The send queue: the routines through which the client queues records for the server, and
// what a session event does to the records that wait in it.
#include <array>
#include <optional>
#include <vector>

#include "session/fate.h"
#include "session/record.h"
#include "session/state.h"
#include "session/states.h"

namespace session {

// Completes a filled record in place (chat text, turn check byte, session tag) and queues it;
// returns whether it was queued. Drops plays and tribute outside a hand (hand.InGame) and chat
// records without text (social.ChatText, which a chat record consumes).
bool SendMsg(State& st, States& others, Record& message);

// Builds a record from its short form and queues it.
void SendCmdRecord(State& st, States& others, const CmdRecord& cmd);

// Queues a filled tournament, betting or prize-list request: stamps the session tag into the
// caller's record and queues it. Unlike SendMsg it rewrites nothing else; it arms the send step
// even when the full ring refuses the record.
void SendMatchMsg(State& st, SessionTagBytes tag, Record& message);

// The kinds of queued record a session event treats apart.
enum class QueueKind : uint8_t {
  kMoves,  // the own play or pass, and the tribute card: they belong to the hand of their turn
  kOther,  // the ready, bets, chat, the keep-alive, the plug-in's, the tournament's, the prizes'
  kCount,
};
constexpr size_t kQueueKindCount = static_cast<size_t>(QueueKind::kCount);
using QueueFates = std::array<Fate, kQueueKindCount>;

QueueKind KindOf(const Record& r);

// A session event met the queue: the records of a kind that ends are dropped; a kind that waits
// holds the whole queue (sendHeld: nothing goes out, in order, until the link is back); a kind
// that goes out releases it, and so does an event that ends every kind (the old link's session
// is over). The own moves go out during a hand only (outside a hand the server ends the session
// of a player who sends them), and are dropped otherwise: the table's column says so.
void ApplyToQueue(State& st, const QueueFates& fates, bool inGame);

// Takes the props plug-in's records (its item records and its chat) out of the queue, in order;
// the rest stays queued as it was.
std::vector<Record> TakePluginRecords(State& st);

// The plug-in's records held back during a result go out once, in order; nothing is held from
// then on.
void ReleaseHeldPropRecords(State& st, States& others);

// How long an accepted relogin waits for the records that answer the ready it owes: a segment of
// them lost on the way comes again within it (the kernel's first retries wait 200 and 400 ms).
constexpr uint32_t kReadyAnswerMs = 1000;

// A relogin accepted: the ready that went out and was never answered (readyUnanswered), which the
// lost link may have taken along, is owed once more, and so is a ready still queued, taken out of
// the queue: the records that answer it may come behind the relogin's answer, cut, or a moment
// later. One ready is owed, however many were.
void SendReadyAgain(State& st, uint32_t nowMs);
// Milliseconds until the owed ready may go: kReadyAnswerMs after the relogin's answer, and once
// nothing received waits to be taken (a record, part of one, one kept behind a held player-left
// record) and nothing queued waits ahead of it. None while nothing is owed, or while something
// waits: its own step wakes the main loop.
std::optional<uint32_t> MsUntilReadyOwed(const State& st, uint32_t nowMs);
// The main loop's step after the receive step: the owed ready goes once it may, the bet that went
// before it just ahead of it. It waits for its answer again once it has gone out.
void SendReadyOwed(State& st, States& others, uint32_t nowMs);

// Copies a whole record into the send ring. A ring holding 511 records refuses it (counted in
// sendRefused) rather than overwrite what waits. Returns whether it was queued.
bool QueueRecord(State& st, const Record& r);

}  // namespace session
