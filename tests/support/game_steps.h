#pragma once
// Two steps of the hand's engine run without the record around them, for the tests and
// benchmarks of what they draw: the dealt hand (without the rest of the deal record) and a play
// shown at a seat (without the turn the play record moves on).
#include <span>

#include "cards/card_code.h"
#include "hand/game.h"

namespace hand {

struct GameSteps {
  static void ReceiveDealtCards(Game& game, int count, std::span<const cards::CardCode> dealt) {
    game.ReceiveDealtCards(count, dealt);
  }
  static void DaPai(Game& game, const ShownPlay& play) { game.DaPai(play); }
};

}  // namespace hand
