#pragma once
// The seat hands: the three sort orders, the layout of a seat's card row and small services
// on the seat records.
#include <cstdint>
#include <optional>

#include "cards/hand_view.h"
#include "cards/state.h"

namespace cards {

enum SortOrder : int16_t { kByValue = 1, kBySuit = 2, kByGroupSize = 3 };

// Each sorts slots 0..count-1 of custom[seat] by falling key, moving only the Values: every
// slot keeps its picture element. A seat outside 0..3 or a count above the slots is ignored.
void SortByValue(State& s, int seat, int count, int level);
void SortBySuit(State& s, int seat, int count, int level);
void SortByGroupSize(State& s, int seat, int count, int level);

// Sorts a seat's first count cards in the given order (LevelCards[0] as level) and lays their
// pictures out on the table. Counts of 0 or 1 do nothing at all.
void SortCard(State& s, HandView& view, const HandLayout& layout, int seat, int count, int order);

// Left of slot `slot` in the own row of `count` cards of width `width`: the row centred on handX,
// 50 further right on the small table. The deal, the hand sort and the re-lay after a play use it.
double OwnRowLeft(double handX, int count, int slot, double width, double scaleX);

// Picture index of a card face: 16 * suit index + rank, with 15 for a 2, 16 and 17 for the jokers.
int CardPictureIndex(CardCode c);

// Takes the first card of this rank and suit out of a seat's hand (later cards move up one
// slot, sum stays for the caller to lower) and returns the element that showed it. A card
// that is not there leaves the hand as it was and gives nullopt.
std::optional<int16_t> serchPaiInd(State& s, int seat, int pm, int hs);

// The own hand holds all four jokers.
bool HasFourJokers(const State& s);

// Smallest positive seatWealth, 0 when none is positive.
int32_t GetMinWealth(const State& s);

}  // namespace cards
