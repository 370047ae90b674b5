#pragma once
// Which card may be given as tribute: the rule the tribute button applies and the server checks.
#include <span>

#include "cards/card_code.h"

namespace hand {

// Paying: never a wild card, and only a card of the hand's highest rank among its cards that
// are not wild (a joker counts its rank, 15 or 16); without jokers a level-rank card that is not
// a heart outranks the others. Returning: any card but a wild one. `card` is one of `hand`.
bool TributeCardAllowed(std::span<const cards::CardCode> hand, cards::CardCode card, int level,
                        bool paying);

}  // namespace hand
