#pragma once
// The hint search: candidate plays from the own hand (custom[0]) in the hint table hintList.
// Rows hold whole card codes of the hand, so a caller raises, for each code of a row, the own
// card whose Value equals it.
#include <cstdint>
#include <span>

#include "cards/card_code.h"
#include "cards/state.h"

namespace cards {

// Empties the table; every build starts from here.
void ClearHints(State& s);

// Sorts cards by falling hint key: big jokers, small jokers, wild cards, the other level
// cards, then A down to 2, each rank spades, hearts, clubs, diamonds.
void SortPromptCards(CardCode* cards, int n, int level);

// Free lead: every rank group whole (the level group with its wild cards), then the jokers.
// Sets hintCount to 0 first.
void PromptLead(State& s);

// Plays that beat the play on the table: its type, its number of cards and its cards in the
// order it was recognised (rank * 256 + suit). Appends to an emptied table.
void PromptFollow(State& s, PlayType type, int count, std::span<const CardCode> cards);

// Every straight flush the hand can make, with at most two wild cards. Appends.
void PromptStraightFlush(State& s);

// The cards of row 1..hintCount; empty for any other row.
std::span<const int32_t> HintCards(const State& s, int row);

// The own cards a hint raises for row `row`: for each card of the row, the first own card in
// hand order with that value, by its picture element.
RaisedCards HintRowElements(const State& s, int row);

}  // namespace cards
