/*
 * Empties one relative seat in the panel, the plug-in, the result windows and the shared states,
 * skipping what the caller keeps.
 */
#include "dispatch/seats.h"

#include "dispatch/seat_rules.h"

namespace dispatch {
namespace {

// ClearDetail resets these three fields, so they are saved first and put back as asked.
void ClearDetailKeeping(PlayerDetail& d, SeatKept keep) {
  std::string dialect = std::move(d.dialect);
  const double spareValue4 = d.spareValue4;
  const int16_t vip = d.vip;
  ClearDetail(d);
  if (keep.dialect) d.dialect = std::move(dialect);
  if (keep.spareValue4) d.spareValue4 = spareValue4;
  if (keep.panel.vipBadge) d.vip = vip;
}

}  // namespace

void Seats::Empty(int seat, SeatKept keep) {
  const size_t s = static_cast<size_t>(seat);
  table::SeatPanel(form_, seat).Empty(keep.panel);
  if (!keep.panel.vipBadge) s_.economy.SeatEmptied(seat);  // the badge's frames
  // The name shows whether somebody sat here, so this runs before SeatEmptied forgets it.
  if (!keep.pluginUser && !s_.cards.custom[s].name.empty() && s_.economy.PropState > 0) {
    plugin_.ClearUser(static_cast<int16_t>(seat));
  }
  if (!keep.resultHeads) {
    scoreWindows_.ClearHeroSeat(seat);
    scoreWindows_.ClearScoreSeat(seat);
  }
  s_.dispatch.seatReady[s] = false;
  s_.cards.SeatEmptied(seat);
  ClearDetailKeeping(s_.dispatch.Detail[s], keep);
}

}  // namespace dispatch
