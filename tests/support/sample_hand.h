#pragma once
// A hand dealt into the own seat without a server, so that the table can be seen before
// start-up and the game connection exist.
#include <string_view>

#include "app/client.h"

namespace app::testing {

// Puts the seat anchors and the own row's Top in their new-hand places, deals the cards of
// the notation (27 by default) into the own seat and lays them out sorted by value.
void DealSampleHand(Client& client, std::string_view cardsText = {}, int level = 2);

}  // namespace app::testing
