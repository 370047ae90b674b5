// Which tribute card pictures the exchange animation swaps, and in which order.
#include <gtest/gtest.h>

#include "hand/layout.h"

namespace hand {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

TEST(TributeFlashPairs, Table) {
  struct Case {
    int players, withSeat0, a, b;
    Pairs pairs;
  } cases[] = {
      {2, 1, 0, 1, {{0, 1}}},
      {2, 1, 2, 0, {{0, 2}}},
      {2, 1, 0, 3, {{0, 3}}},
      {2, 0, 1, 2, {{1, 2}}},
      {2, 0, 3, 1, {{1, 3}}},
      {2, 0, 2, 3, {{2, 3}}},
      // Both pairs: the one holding the own seat moves first.
      {4, 1, 0, 1, {{0, 1}, {2, 3}}},
      {4, 1, 3, 0, {{0, 3}, {1, 2}}},
      {4, 0, 1, 3, {{0, 2}, {1, 3}}},
      {4, 0, 2, 3, {{0, 1}, {2, 3}}},
      // Nothing else moves.
      {2, 0, 0, 0, {}},
      {2, 1, 0, 0, {}},
      {2, 1, 2, 2, {}},
      {2, 0, 1, 1, {}},
      {3, 1, 0, 1, {}},
      {0, 1, 0, 1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TributeFlashPairs(c.players, c.withSeat0, c.a, c.b), c.pairs)
        << c.players << " " << c.withSeat0 << " " << c.a << "+" << c.b;
  }
}

}  // namespace
}  // namespace hand
