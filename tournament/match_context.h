#pragma once
// What the tournament's handlers work on: its state, its windows, the notice line, the send
// queue, the clock, the download of the configuration and the neighbours' values it reads.
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/http.h"
#include "social/log_ticker.h"
#include "tournament/config_file.h"
#include "tournament/match_view.h"
#include "tournament/senders.h"
#include "tournament/state.h"

namespace tournament {

struct MatchContext {
  State& st;
  MatchView& view;
  social::LogTickerView& log;
  MatchSendPath out;
  platform::Clock& clock;
  platform::Http& http;
  const GoodsLookup& goods;
  std::string dataFolder;  // the per-user data folder; configurations live in its match/
  std::function<std::string()> ownNickname;  // the player's nickname, as rankings name him
  int configTransfer = 0;                    // the running configuration download, 0: none
};

// Turns the tournament off: MatchOpen, MatchUIReady and MatchFileDownloading cleared, the
// running configuration download stopped, the three tournament buttons hidden and disabled.
void MatchSwitchOff(MatchContext& ctx);

// The first current-session display entry (1..CurMatchShowNum) of that match and start; 0: none.
int16_t FindCurrentEntry(const State& st, const ShownEntry& entry);

// The display entry that the detail view shows; 0 when the tournament panel is hidden, nothing
// is shown or the entry is gone from the list.
int16_t FindShownEntry(MatchContext& ctx);

// Shows display entry index in the detail view and notes it as the shown entry. An index
// outside the list, an entry whose match type is unknown and a finished-session entry empty
// the view instead.
void ShowMatchDetail(MatchContext& ctx, int index);

}  // namespace tournament
