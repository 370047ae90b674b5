// Every way a seat empties takes down all that the seat shows, on the whole client: a player
// leaving, the session at the table ending (the own seat out of coins, a kick) and the table
// emptied (the hall's leave, which resets the client), but for what a way keeps: a kick leaves
// the table's last view behind its dialog. Each part of the panel is listed, so that a way that
// empties the panel with steps of its own fails here. The seats a way does not empty keep theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dispatch/records.h"
#include "social/incoming_chat.h"
#include "table/seat_panel.h"
#include "tests/flow/table_client.h"

namespace seats_emptied_test {
namespace {

using app::testing::Tagged;
using flow_test::TableClient;

// The player info has shown the seat's panel and its heads on the result windows; the rest of
// what a seat can show goes up here. The emoticon is put up by the panel's verb alone, so that
// no end of the main loop's takes it down: only the seat's emptying can.
void ShowEverything(TableClient& t, int seat) {
  table::SeatPanel panel(*t.client.mainForm, seat);
  panel.SetLevel("A");
  panel.SetStanding(12, 1);
  panel.ShowReadyMark();
  t.client.dispatch.seatReady[static_cast<size_t>(seat)] = true;
  t.client.dispatch.Detail[static_cast<size_t>(seat)].vip = 3;
  panel.ShowVipBadge(3 * 4 + economy::State::kVipPictureBase);
  panel.ShowSpeakingMark();
  panel.ShowEmoticon(social::EmoticonPicture(1));
}

// What seat `seat` still shows or holds of its player.
std::vector<std::string> StillThere(TableClient& t, int seat) {
  const size_t s = static_cast<size_t>(seat);
  table::TableControls& ui = t.ui();
  hand::ScoreWindows& windows = *t.client.scoreWindows;
  const std::vector<std::string>& calls = t.plugin.calls;
  const bool pluginTold =
      std::ranges::find(calls, "ClearUser " + std::to_string(seat)) != calls.end();
  const std::pair<bool, const char*> parts[] = {
      {!ui.Nid[seat].Caption().empty(), "name"},
      {!ui.Cash[seat].Caption().empty(), "gold"},
      {!ui.Level[seat].Caption().empty(), "level"},
      {!ui.lbl_score[seat].Caption().empty(), "match score"},
      {!ui.lbl_sort[seat].Caption().empty(), "rank"},
      {!ui.Tou[seat].GetPicture().isNull(), "portrait"},
      {ui.OK[seat].Visible(), "ready mark"},
      {ui.img_vip[seat].Visible(), "VIP badge"},
      {ui.Speak[seat].Visible(), "speaking mark"},
      {ui.ucAni_BBQS[seat].FrameCount() > 0, "emoticon"},
      {!windows.Hero().ID[seat].Caption().empty(), "the history's head"},
      {!windows.Score().ID[seat].Caption().empty(), "the score board's head"},
      {t.client.economy.PropState > 0 && !pluginTold, "the plug-in's user"},
      {!t.client.cards.custom[s].name.empty(), "the account"},
      {!t.client.dispatch.Detail[s].username.empty(), "the nickname"},
      {t.client.dispatch.seatReady[s], "ready"},
  };
  std::vector<std::string> there;
  for (const auto& [on, what] : parts) {
    if (on) there.push_back(what);
  }
  return there;
}

TEST(SeatsEmptied, EveryWayTakesDownAllTheSeatShows) {
  const struct {
    const char* name;
    std::vector<int> emptied;
    std::function<void(TableClient&)> empty;
    std::vector<std::string> kept;  // by the seats emptied
  } cases[] = {
      {"a player left", {1}, [](TableClient& t) { t.Receive(app::testing::Left("bot1")); }, {}},
      {"the own seat out of coins",
       {1, 2, 3},
       [](TableClient& t) {
         t.Receive(Tagged(dispatch::WriteSeatState({3, app::testing::kOwnSeat, 0, false, 0})));
       },
       {}},
      {"a kick",
       {1, 2, 3},
       [](TableClient& t) { t.Receive(Tagged(dispatch::WriteKick("再见"))); },
       {"name", "gold", "level", "match score", "rank", "VIP badge", "the history's head",
        "the score board's head"}},
      {"the hall's leave: the client reset",
       {0, 1, 2, 3},
       [](TableClient& t) {
         t.hall.Deliver(flow_test::kHallLeave);
         t.Run(1000);
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableClient t(app::testing::kPluginLine);
    ASSERT_TRUE(t.seated);
    ASSERT_GT(t.client.economy.PropState, 0);
    t.plugin.calls.clear();  // the seating told it of each seat's player
    for (int seat = 0; seat < cards::kSeatCount; ++seat) {
      ShowEverything(t, seat);
      ASSERT_EQ(StillThere(t, seat).size(), 16u) << seat;
    }
    c.empty(t);
    for (int seat = 0; seat < cards::kSeatCount; ++seat) {
      const bool emptied = std::ranges::find(c.emptied, seat) != c.emptied.end();
      if (emptied) {
        EXPECT_EQ(StillThere(t, seat), c.kept) << "seat " << seat;
      } else {
        EXPECT_FALSE(StillThere(t, seat).empty()) << "seat " << seat;
      }
    }
  }
}

}  // namespace
}  // namespace seats_emptied_test
