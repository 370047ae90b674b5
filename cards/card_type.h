#pragma once
// Recognising what a selection of cards is, and putting it into the order in which it is played.
#include <cstdint>

#include "cards/card_code.h"

namespace cards {

// Recognises the type of the n (1..10) cards at `cards` for the level rank `level`.
// On return entries 0..n-1 hold the canonical order of the play (wild cards after the natural
// cards they join, runs ascending by played rank); `wilds` holds the number of wild cards (also
// when the result is 0), `substitutes[j]` the card the j-th wild card of that order plays as
// (rank in byte 1, suit bit in byte 0); `value` the rank by which the play compares, written only
// for a legal set. `lastPlayType`, the type on the table, decides the one ambiguous selection
// (two consecutive pairs and two wild cards). Returns 0 when the selection is no legal set.
// Bad input (n outside 1..10, a null array, a card outside the deck) returns 0, sets `wilds` to 0
// and leaves `value`, `cards` and `substitutes` untouched.
PlayType GetCardType(int16_t& value, int n, CardCode* cards, int16_t& wilds, CardCode* substitutes,
                     int level, PlayType lastPlayType);

}  // namespace cards
