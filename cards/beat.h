#pragma once
// Whether a recognised play beats the play on the table.
#include <cstdint>

#include "cards/card_code.h"

namespace cards {

// The value of a table play, read back from its recognised order (rank * 256 + suit bit):
// leading wild cards stand for the ranks below the first natural card, a run listed from the A
// is A-low (1). 0 for no cards.
int TableValue(const CardCode* cards, int count, PlayType type, int level);

// myType and myValue come from GetCardType. The table play is known only by its type, its
// count and its cards in the order it was broadcast (rank * 256 + suit bit); its value is read
// back from that canonical order. `level` is the level rank in play.
bool CanBeat(PlayType myType, int16_t myValue, const CardCode* tableCards, int tableCount,
             PlayType tableType, int level);

}  // namespace cards
