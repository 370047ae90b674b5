#pragma once
// Reads the hint table back as text: "type cards", wild cards written W.
#include <string>
#include <vector>

#include "cards/hints.h"
#include "cards/notation.h"

namespace cards::testing {

inline std::string HintRowText(const State& s, int row) {
  std::string out = std::to_string(s.hintList[row][0]);
  for (int32_t c : HintCards(s, row)) {
    out += ' ';
    out += IsWild(c, s.LevelCards[0]) ? std::string("W") : CardName(c);
  }
  return out;
}

inline std::vector<std::string> HintRows(const State& s) {
  std::vector<std::string> rows;
  for (int r = 1; r <= s.hintCount; ++r) rows.push_back(HintRowText(s, r));
  return rows;
}

}  // namespace cards::testing
