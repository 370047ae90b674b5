/*
 * Splits the keep-alive handling in two: KeepAliveAfter picks a change from the record without
 * touching the session, and ApplyKeepAlive carries a change out on the session's timer. The login
 * and player-left handlers pass their fixed change straight to ApplyKeepAlive.
 */
#include "dispatch/keep_alive.h"

#include "cards/card_code.h"
#include "dispatch/records.h"
#include "hand/hand_records.h"

namespace dispatch {
namespace {

constexpr size_t kSeatStateKind = 15;  // 0 table start, 1 and 2 nothing, 3 or more coin shortage

// Whether the seat bits of byte 6 name the own seat, as the coin-shortage handler reads them.
bool NamesOwnSeat(uint8_t seatBits, uint8_t ownSeat) {
  for (int bit = 1; bit <= 8; bit <<= 1) {
    // The byte may name several seats, so each low bit is tested alone; the high four bits are
    // ignored.
    if ((seatBits & bit) && cards::RelativeSeat(bit, ownSeat) == 0) return true;
  }
  return false;
}

}  // namespace

KeepAlive KeepAliveAfter(const session::Record& m, uint8_t ownSeat, bool handDealt) {
  switch (m[session::kCmdOffset]) {
    case session::kCmdLogin:
      return KeepAlive::kStart;
    case session::kCmdPlayerLeft:
      return KeepAlive::kStartIfStopped;
    case hand::kCmdDeal:
      // Compares the whole low half, not single bits; handDealt must be taken before the deal is
      // handled, or the accepted deal would look like a repeat.
      return (m[session::kSeatOffset] & 15) == ownSeat && !handDealt ? KeepAlive::kStop
                                                                     : KeepAlive::kLeave;
    case kCmdSeatState:
      return m[kSeatStateKind] >= 3 && NamesOwnSeat(m[session::kSeatOffset], ownSeat)
                 ? KeepAlive::kStop
                 : KeepAlive::kLeave;
    default:
      return KeepAlive::kLeave;
  }
}

void ApplyKeepAlive(KeepAlive change, session::State& session) {
  switch (change) {
    case KeepAlive::kLeave:
      break;
    case KeepAlive::kStart:
      session.TimerKeepAlive.SetInterval(5000);
      session.TimerKeepAlive.Start();
      break;
    case KeepAlive::kStartIfStopped:
      // A running timer is not restarted, and the interval stays as it was.
      if (!session.TimerKeepAlive.Enabled()) session.TimerKeepAlive.Start();
      break;
    case KeepAlive::kStop:
      session.KeepAliveStops();
      break;
  }
}

}  // namespace dispatch
