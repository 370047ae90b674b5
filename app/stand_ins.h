#pragma once
// The subsystems and parts of the table window that are not built yet: what the session layer
// calls of them does nothing here. This file and table_stand_ins.h (what the table window's own
// handlers reach) are the list of what is missing; each class goes (or loses its calls) as its
// owner lands.
#include <string>
#include <vector>

#include "dispatch/calls.h"
#include "session/neighbours.h"

namespace app {

// No tournament data: every table is a plain table.
class TournamentStandIn : public session::TournamentCalls {
 public:
  void initMatchData() override {}
  int16_t GetMatchTypeById(int32_t) override { return 1; }
  void ShowMainFormByMatchType() override {}
  void refreshLeftTime() override {}
  void HideTournamentControls() override {}
};

}  // namespace app
