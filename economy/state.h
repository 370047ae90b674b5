#pragma once
// State of the economy and the props plug-in bridge. Each field says who writes it; everybody
// may read it.
#include <array>
#include <cstdint>
#include <string>

#include "session/record.h"

namespace economy {

// The plug-in's score information for the end-of-hand display, by relative seat.
struct PropScoreInfo {
  std::array<std::string, 4> names;
  std::array<double, 4> values{};
  std::array<std::array<std::string, 4>, 2> texts;
};

struct State {
  int16_t PropState = 0;     // the bridge: above 0 active (2 with chests), -1 off for the run
  bool propPollOn = false;   // the plug-in start sets it; ExitGameDll clears it
  bool skipBetOnce = false;  // set when the cigarettes fall below the bet; the ready step clears it
  // The deferred cigarette purchase: the deal, the hand result, start-up and the reset.
  bool inHandForShop = false;
  bool smokeOrderPending = false;
  int32_t g_buy_smoke_num = 0;
  // The hand result kept for the delayed display; the dispatcher writes it.
  session::Record savedResultMsg{};
  PropScoreInfo score;  // the plug-in's GetScoreInfo fills it; the hand result empties it
  // The chest pick: StartChestPick starts the countdown, the chest click sets chestPicked, the
  // main loop counts it down.
  bool chestCountdownOn = false;
  int16_t chestTicks = 0;
  int16_t chestSeconds = 0;
  bool chestPicked = false;
  // The VIP badges: the player info turns the animation on, the main loop steps the frames,
  // the table layout and the reset zero them.
  bool vipAnimOn = false;
  std::array<int16_t, 4> vipTicks{};
  std::array<int16_t, 4> vipFrame{};
};

}  // namespace economy
