#pragma once
// The session's calls of the tournament: its reset, the kind of table of a tournament id, the
// plain table's layout with the prize bar, the main loop's per-tick step on its clock, and its
// controls hidden by the client's reset.
#include "platform/clock.h"
#include "session/neighbours.h"
#include "session/state.h"
#include "table/main_form.h"
#include "tournament/match_data.h"
#include "tournament/match_panels.h"
#include "tournament/table_layout.h"
#include "tournament/tournament.h"

namespace tournament {

class SessionPort : public session::TournamentCalls {
 public:
  SessionPort(Tournament& t, MatchPanels& panels, table::MainForm& form,
              platform::Control& prizeBar, platform::Clock& clock, const session::State& session)
      : t_(t),
        panels_(panels),
        form_(form),
        prizeBar_(prizeBar),
        clock_(clock),
        session_(session) {}
  void initMatchData() override { tournament::initMatchData(t_.context().st); }
  int16_t GetMatchTypeById(int32_t id) override {
    return tournament::GetMatchTypeById(t_.context().st, id);
  }
  void ShowMainFormByMatchType() override { tournament::ShowMainFormByMatchType(form_, prizeBar_); }
  void refreshLeftTime() override { t_.PerTick(clock_.TickMs(), session_.isOnline); }
  uint32_t MsUntilClockPass() override {
    return t_.MsUntilClockPass(clock_.TickMs(), session_.isOnline);
  }
  void HideTournamentControls() override { panels_.HideTournamentControls(); }

 private:
  Tournament& t_;
  MatchPanels& panels_;
  table::MainForm& form_;
  platform::Control& prizeBar_;
  platform::Clock& clock_;
  const session::State& session_;
};

}  // namespace tournament
