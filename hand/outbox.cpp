/*
 * Encodes each move of the hand with its record writer and passes it to SendMsg through one
 * private method, whose result goes back to the caller.
 */
#include "hand/outbox.h"

#include "session/records.h"
#include "session/send_queue.h"

namespace hand {

bool Outbox::Play(const PlayRecord& play) { return Send(WritePlayRecord(play)); }

bool Outbox::Pass(uint8_t seat) { return Send(WritePlayRecord(PassRecord(seat))); }

bool Outbox::Tribute(const TributeCard& card) { return Send(WriteTributeCard(card)); }

bool Outbox::Ready(uint8_t seat) { return Send(session::ReadyRecord(seat)); }

bool Outbox::Send(session::Record r) { return session::SendMsg(session_, states_, r); }

}  // namespace hand
