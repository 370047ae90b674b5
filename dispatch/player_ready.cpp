// Player ready, command 23: the ready mark of the named player; with the two seats after the
// own one ready before the first hand, the table is readied for it.
#include "dispatch/records.h"
#include "dispatch/routes.h"
#include "dispatch/seat_rules.h"

namespace dispatch {
namespace {

bool OkShown(table::MainForm& f, int seat) {
  const platform::Image* ok = f.OK.Find(seat);
  return ok && ok->Visible();
}

}  // namespace

void OnPlayerReady(Context& c, const Record& m) {
  const std::optional<PlayerReady> ready = ReadPlayerReady(m);
  if (!ready) return;
  table::MainForm& f = c.form;
  std::array<bool, 4> named{};
  for (int i = 0; i < 4; ++i) {
    const platform::Label* nid = f.Nid.Find(i);
    named[i] = nid && !nid->Caption().empty();
  }
  const std::array<bool, 4> marks = ReadySeats(*ready, c.n.cards, named);
  for (int i = 0; i < 4; ++i) {
    platform::Image* ok = marks[i] ? f.OK.Find(i) : nullptr;
    if (!ok) continue;
    ok->SetVisible(true);
    ok->ZOrder(0);
  }
  if (OkShown(f, 1) && OkShown(f, 2) && c.st().HandStarted == 0) {
    c.n.handCalls.ResetTableForNewHand();
    c.n.handCalls.ClearSeatHands2();
    c.session.cd.readyDone = true;
  }
}

}  // namespace dispatch
