#pragma once
// Every record the hand sends, encoded in one place: the play and the pass (command 7), the
// tribute card (command 3) and the ready for the next hand (command 16), which the ready
// countdown's end and the continue button (economy::AfterHand) both send. Each goes through
// SendMsg, which adds the turn's check byte and the session tag and drops plays and tribute cards
// outside a hand.
#include <cstdint>

#include "hand/move_records.h"
#include "session/states.h"
#include "session/state.h"

namespace hand {

class Outbox {
 public:
  Outbox(session::State& session, session::States states) : session_(session), states_(states) {}

  // Each returns whether the record was queued.
  bool Play(const PlayRecord& play);
  bool Pass(uint8_t seat);
  bool Tribute(const TributeCard& card);
  bool Ready(uint8_t seat);

 private:
  bool Send(session::Record r);

  session::State& session_;
  session::States states_;
};

}  // namespace hand
