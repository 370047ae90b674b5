#include "dispatch/seats.h"

#include "dispatch/seat_rules.h"
#include "table/seat_panel.h"

namespace dispatch {
namespace {

void ClearDetailKeeping(PlayerDetail& d, SeatKept keep) {
  std::string dialect = std::move(d.dialect);
  const double spareValue4 = d.spareValue4;
  const int16_t vip = d.vip;
  ClearDetail(d);
  if (keep.dialect) d.dialect = std::move(dialect);
  if (keep.spareValue4) d.spareValue4 = spareValue4;
  if (keep.lastView) d.vip = vip;
}

}  // namespace

void Seats::Empty(int seat, SeatKept keep) {
  const size_t s = static_cast<size_t>(seat);
  table::SeatPanel panel(form_, seat);
  if (keep.lastView) {
    panel.ClearPortrait();
    panel.HideReadyMark();
    panel.HideSpeakingMark();
    panel.ClearEmoticon();
  } else {
    panel.Empty();
    s_.economy.SeatEmptied(seat);
    if (!s_.cards.custom[s].name.empty() && s_.economy.PropState > 0) {
      plugin_.ClearUser(static_cast<int16_t>(seat));
    }
    scoreWindows_.ClearHeroSeat(seat);
    scoreWindows_.ClearScoreSeat(seat);
  }
  s_.dispatch.seatReady[s] = false;
  s_.cards.SeatEmptied(seat);
  ClearDetailKeeping(s_.dispatch.Detail[s], keep);
}

}  // namespace dispatch
