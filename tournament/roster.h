#pragma once
// The tournament table roster (command 47) and what it writes on the table window.
#include <cstdint>
#include <string>

#include "cards/state.h"
#include "session/record.h"
#include "tournament/state.h"

namespace tournament {

// The tournament bar's labels lbl_matchinfo(0..2) on the table window.
class MatchInfoBar {
 public:
  virtual ~MatchInfoBar() = default;
  virtual void SetMatchInfoCaption(int index, const std::string& text) = 0;
};

// Stores the roster rows in tableRoster (later entries keep their contents), shows the head
// value in the bar's third label, and clears playerInfoCount and every seat bit so that the
// next player records seat the table again. A record outside the format changes nothing.
void MsgDecode_47(const session::Record& message, State& st, cards::State& cards,
                  int16_t& playerInfoCount, MatchInfoBar& bar);

}  // namespace tournament
