#pragma once
// Builds a fresh cards::State holding a hand written in the card notation.
#include <string>
#include <string_view>

#include "cards/notation.h"
#include "cards/state.h"

namespace cards::testing {

// Fills seat `seat` with the cards, slot k shown by element k, as the deal leaves it.
inline State Dealt(int level, std::string_view text, int seat = 0) {
  State s;
  s.LevelCards[0] = static_cast<int16_t>(level);
  auto cards = Cards(text, level);
  SeatRecord& r = s.custom[seat];
  for (size_t k = 0; k < cards.size(); ++k) {
    r.cards[k].Value = cards[k];
    r.cards[k].ind = static_cast<int16_t>(k);
  }
  r.sum = static_cast<int16_t>(cards.size());
  return s;
}

inline std::string SlotNames(const State& s, int seat, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) {
    if (k) out += ' ';
    out += CardName(s.custom[seat].cards[k].Value);
  }
  return out;
}

}  // namespace cards::testing
