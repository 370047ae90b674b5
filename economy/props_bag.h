#pragma once
// The player's props bag: command 85 replaces it whole, command 86 changes one item. Each change
// rebuilds the display stacks that the goods window pages through.
#include <cstdint>

#include "economy/records.h"
#include "economy/state.h"

namespace economy {

constexpr int32_t kStackSize = 9999999;  // most units one display stack holds

// Command 85: the bag as sent, each entry tied to its catalogue entry.
void SetPropsBag(State& st, const PropsBag& bag);

// Command 86: the item's quantity set, the entry removed at 0, or a new entry appended.
void ChangePropsItem(State& st, const PropsEntry& item);

// Rebuilds propsStacks from propsBag: entries in the catalogue and held at all, cut into
// stacks of at most kStackSize.
void splitGoodsInfo(State& st);

// After command 86 changed the cigarettes from `before` to `now`: whether the saved bet is put
// into the bet box again (the bet is above what is left, or more came while the bet differs
// from the saved one).
bool CigarettesCallForBet(int32_t before, int32_t now, int16_t saved, double bet);

}  // namespace economy
