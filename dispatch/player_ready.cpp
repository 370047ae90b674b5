// Player ready, command 23: the ready mark of the named player; with the two seats after the
// own one ready before the first hand, the table is readied for it.
#include "dispatch/records.h"
#include "dispatch/routes.h"
#include "dispatch/seat_rules.h"
#include "table/seat_panel.h"

namespace dispatch {

void OnPlayerReady(Context& c, const Record& m) {
  const std::optional<PlayerReady> ready = ReadPlayerReady(m);
  if (!ready) return;
  table::MainForm& f = c.form;
  std::array<bool, 4> named{};
  for (int i = 0; i < 4; ++i) named[i] = table::SeatPanel(f, i).Named();
  const std::array<bool, 4> marks = ReadySeats(*ready, c.n.cards, named);
  for (int i = 0; i < 4; ++i) {
    if (marks[i]) table::SeatPanel(f, i).ShowReadyMark();
  }
  if (table::SeatPanel(f, 1).ReadyMarkShown() && table::SeatPanel(f, 2).ReadyMarkShown() &&
      c.st().HandStarted == 0) {
    c.hand.ResetTableForNewHand();
    c.hand.ClearSeatHands2();
    c.session.cd.TableReadied();
  }
}

}  // namespace dispatch
