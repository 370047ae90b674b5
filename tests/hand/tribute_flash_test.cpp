// The tribute exchange's animation: which pictures slide where, in which order, and how long it
// takes on the fake clock.
#include <gtest/gtest.h>

#include <set>

#include "tests/hand/hand_fixture.h"

namespace hand_test {
namespace {

struct Place {
  double left, top;
  bool operator==(const Place&) const = default;
};

class TributeFlash : public HandTable {
 protected:
  TributeFlash() { game().ResetTableForNewHand(); }
  Place At(int k) { return {ui().imggpai[k].Left(), ui().imggpai[k].Top()}; }
  void ShowAll() {
    for (int k = 0; k < 8; ++k) ui().imggpai[k].SetVisible(true);
  }
  bool AllHidden() {
    for (int k = 0; k < 8; ++k) {
      if (ui().imggpai[k].Visible()) return false;
    }
    return true;
  }
};

TEST_F(TributeFlash, OnePairSlidesTowardEachOthersPlaces) {
  // Seats 0 and 3 at the design scale: 20 steps of (+11, -6) and (-11, +6).
  ASSERT_EQ(At(0), (Place{455, 420}));
  ASSERT_EQ(At(3), (Place{682, 300}));
  std::set<double> steps;
  clock.onPump = [&] { steps.insert(At(0).left); };
  const uint32_t start = clock.tickMs;
  EXPECT_TRUE(flow().SlideTributeCards(2, 1, 0, 3, game()));
  clock.onPump = nullptr;
  EXPECT_EQ(steps.size(), 20u);
  EXPECT_EQ(At(0), (Place{675, 300}));
  EXPECT_EQ(At(3), (Place{462, 420}));
  EXPECT_EQ(At(1), (Place{215, 300}));
  EXPECT_TRUE(AllHidden());
  EXPECT_GE(clock.tickMs - start, 1800u);
  EXPECT_LT(clock.tickMs - start, 2000u);
}

TEST_F(TributeFlash, BothPairsTheOwnSeatsPairFirst) {
  // Named 1 and 3 without the own seat: 0 and 2 slide vertically first, then 1 and 3 across.
  std::vector<std::set<int>> moved;
  std::array<Place, 4> last = {At(0), At(1), At(2), At(3)};
  clock.onPump = [&] {
    std::set<int> now;
    for (int k = 0; k < 4; ++k) {
      if (!(At(k) == last[k])) now.insert(k);
      last[k] = At(k);
    }
    if (!now.empty() && (moved.empty() || moved.back() != now)) moved.push_back(now);
  };
  const uint32_t start = clock.tickMs;
  EXPECT_TRUE(flow().SlideTributeCards(4, 0, 1, 3, game()));
  clock.onPump = nullptr;
  EXPECT_EQ(moved, (std::vector<std::set<int>>{{0, 2}, {1, 3}}));
  EXPECT_EQ(At(0), (Place{455, 200}));  // (195 - 420) / 20 = -11.25, so 11 a step
  EXPECT_EQ(At(2), (Place{455, 415}));
  EXPECT_EQ(At(1), (Place{675, 300}));  // (682 - 215) / 20 = 23.35, so 23 a step
  EXPECT_EQ(At(3), (Place{222, 300}));
  EXPECT_GE(clock.tickMs - start, 2600u);
}

TEST_F(TributeFlash, NothingNamedStillWaitsAndHidesAll) {
  ShowAll();
  const std::array<Place, 4> before = {At(0), At(1), At(2), At(3)};
  const uint32_t start = clock.tickMs;
  EXPECT_TRUE(flow().SlideTributeCards(2, 1, 0, 0, game()));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(At(k), before[k]) << k;
  EXPECT_TRUE(AllHidden());
  EXPECT_GE(clock.tickMs - start, 1000u);
  EXPECT_LT(clock.tickMs - start, 1200u);
}

TEST_F(TributeFlash, ASecondCallStartsWhereTheFirstLeft) {
  flow().SlideTributeCards(2, 1, 0, 3, game());
  flow().SlideTributeCards(2, 1, 0, 3, game());
  // Back by (675 - 462) / 20 = 10.65, so 11, and (420 - 300) / 20 = 6 a step.
  EXPECT_EQ(At(0), (Place{455, 420}));
  EXPECT_EQ(At(3), (Place{682, 300}));
}

TEST_F(TributeFlash, AResetEndsIt) {
  ShowAll();
  int pumps = 0;
  clock.onPump = [&] {
    if (++pumps == 12) game().ResetTableForNewHand();
  };
  EXPECT_FALSE(flow().SlideTributeCards(4, 1, 0, 1, game()));
  clock.onPump = nullptr;
  // The reset put the pictures back at their seats and hid them; nothing moved afterwards.
  EXPECT_EQ(At(0), (Place{455, 420}));
  EXPECT_EQ(At(1), (Place{215, 300}));
  EXPECT_TRUE(AllHidden());
}

TEST_F(SmallHandTable, TheSmallTableStopsShortOfTheOtherPlace) {
  game().ResetTableForNewHand();
  const double from = ui().imggpai[0].Left(), to = ui().imggpai[1].Left();
  ASSERT_DOUBLE_EQ(from - to, 187.5);
  flow().SlideTributeCards(2, 1, 1, 0, game());
  EXPECT_DOUBLE_EQ(ui().imggpai[0].Left(), from - 180);  // -9.375 rounds to -9 a step
  EXPECT_DOUBLE_EQ(ui().imggpai[1].Left(), to + 180);
}

}  // namespace
}  // namespace hand_test
