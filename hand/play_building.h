#pragma once
// Turning the raised own cards into a play or a pass: what the play action does with them and
// whether the play button may show its usable picture.
#include <array>
#include <vector>

#include "cards/card_code.h"
#include "cards/state.h"
#include "hand/state.h"

namespace hand {

using cards::CardCode;

// The raised own cards as both operations collect them: first those whose flag (byte 2) is 0,
// then those whose flag is 1, each in slot order. `raised` holds the raised picture elements.
std::vector<CardCode> CollectSelection(const cards::SeatRecord& own,
                                       const cards::RaisedCards& raised);

enum class PlayAction {
  kRefuse,    // nothing is sent; the raised cards stay raised
  kLowerAll,  // nothing raised: every own card goes back down
  kPass,      // a pass goes out and every own card goes back down
  kPlay,      // the play goes out
};

struct PlayDecision {
  PlayAction action = PlayAction::kRefuse;
  cards::PlayType type = cards::kNotASet;
  int16_t wilds = 0;
  std::vector<CardCode> cards;  // the play in the order it is sent and shown
  std::array<CardCode, 2> substitutes{};
};

// The play action's decision: a right click (rightClick) with nothing raised passes, unless the
// player leads; a selection of 1 to 10 cards goes out when it is a set that beats the play on the
// table or when the player leads. `level` is the level rank in play.
PlayDecision DecidePlay(std::vector<CardCode> selection, bool rightClick, const State& hand,
                        int level);

// The play button's picture: usable when 1 to 10 raised cards make a set that beats the play on
// the table, or any set when the player leads.
bool PlayButtonUsable(std::vector<CardCode> selection, const State& hand, int level);

}  // namespace hand
