// The tribute card rule: which raised card may be paid or returned.
#include "hand/tribute_rule.h"

#include <gtest/gtest.h>

#include "cards/notation.h"

namespace hand {
namespace {

TEST(TributeCardAllowed, Table) {
  struct Case {
    const char* hand;
    int level;
    int card;  // index into the hand
    bool paying;
    bool allowed;
  };
  const Case cases[] = {
      {"BJ SJ As 3d", 2, 1, true, false},  // holds the big joker: the small one is refused
      {"BJ SJ As 3d", 2, 0, true, true},
      {"SJ SJ As 3d", 2, 1, true, true},   // small jokers only: either
      {"SJ SJ As 3d", 2, 2, true, false},  // and never the ace
      {"2s As Kd", 2, 0, true, true},      // level 2: the 2 of spades, not the ace
      {"2s As Kd", 2, 1, true, false},
      {"W W Kd Ks 9c", 14, 2, true, true},  // level A, the only aces wild: a king
      {"W W Kd Ks 9c", 14, 3, true, true},
      {"W W Kd Ks 9c", 14, 0, true, false},   // the wild heart is never paid
      {"W W Kd Ks 9c", 14, 0, false, false},  // nor returned
      {"2s As Kd", 2, 0, false, true},        // returning: a 2 or an ace alike
      {"2s As Kd", 2, 1, false, true},
      {"Ah Ad 5c", 9, 0, true, true},  // a heart that is not wild pays like any card
  };
  for (const Case& c : cases) {
    const std::vector<cards::CardCode> hand = cards::Cards(c.hand, c.level);
    EXPECT_EQ(TributeCardAllowed(hand, hand[c.card], c.level, c.paying), c.allowed)
        << c.hand << " level " << c.level << " card " << c.card << (c.paying ? " pay" : " return");
  }
}

}  // namespace
}  // namespace hand
