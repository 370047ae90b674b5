#pragma once
// The two routines through which the client queues records for the server.
#include "session/states.h"
#include "session/record.h"
#include "session/state.h"

namespace session {

// Completes a filled record in place (chat text, turn check byte, session tag) and queues it;
// returns whether it was queued. Drops plays and tribute outside a hand (hand.InGame) and chat
// records without text (social.ChatText, which a chat record consumes).
bool SendMsg(State& st, States& others, Record& message);

// Builds a record from its short form and queues it.
void SendCmdRecord(State& st, States& others, const CmdRecord& cmd);

// Queues a filled tournament, betting or prize-list request: stamps the session tag into the
// caller's record and queues it. Unlike SendMsg it rewrites nothing else and leaves KeepPayload
// alone; it arms the send step even when the full ring refuses the record.
void SendMatchMsg(State& st, SessionTagBytes tag, Record& message);

// The link dropped: what was queued for the old connection is dropped, but the own play, pass or
// tribute card among it is kept for the relogin (movesAfterRelogin).
void KeepMovesForRelogin(State& st);
// The relogin accepted: the moves kept go out, during a hand only (a play or a tribute card
// outside a hand would end the session); either way none is kept any longer.
void QueueKeptMoves(State& st, bool inGame);

// Copies a whole record into the send ring. A ring holding 511 records refuses it (counted in
// sendRefused) rather than overwrite what waits. Returns whether it was queued.
bool QueueRecord(State& st, const Record& r);

}  // namespace session
