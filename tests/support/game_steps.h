#pragma once
// The hand's engine's part that moves the cards (hand::CardsOnTable) over a whole client, with the
// engine's waits: for the tests and benchmarks that draw a dealt hand without the rest of the deal
// record, or a play at a seat without the turn its record moves on.
#include "app/client.h"
#include "hand/cards_on_table.h"

namespace hand_test {

inline hand::CardsOnTable CardsOnTableOf(app::Client& client) {
  return {client.cards, client.hand, client.social, *client.handFlow, client.sounds, *client.game};
}

}  // namespace hand_test
