// The props plug-in bridge's rules and the chest round's decisions, plain C++.
#include "economy/plugin_rules.h"

#include <gtest/gtest.h>

#include "economy/chest_round.h"

namespace economy {
namespace {

// A double-byte character counts 2 columns and an ASCII one 1, so 宝箱x1 is 4 + 2 = 6. The chest
// labels tested below are sized by such counts, at 14 pixels a column.
TEST(GetAnsiLen, CountsDoubleByteCharactersTwice) {
  EXPECT_EQ(GetAnsiLen("请选择一个宝箱打开"), 18);
  EXPECT_EQ(GetAnsiLen("ab"), 2);
  EXPECT_EQ(GetAnsiLen(""), 0);
  EXPECT_EQ(GetAnsiLen("宝箱x1"), 6);
}

// The look takes the geometry first, then font, colour and alignment, with the first two style
// values last. Negative values in the first two geometry places become 0 while the other two pass
// as they are; font sizes are held to 6..72, alignment 7 or -1 falls back to 0, and 70000 is cut
// to 32767. A colour that is negative as an int32 becomes 0, but 0x1FFFFFF is cut to 0xFFFFFF.
TEST(NoticeLook, TakesTheRequestClampedAndFillsWhatIsMissing) {
  struct Case {
    const char* name;
    std::vector<int32_t> geometry, style;
    NoticeLook look;
  } cases[] = {
      {"as given",
       {200, 40, 10, 20},
       {100, 30, 12, 0xFF, 2},
       {200, 40, 10, 20, 12, 0xFF, 2, 100, 30}},
      {"untimed", {200, 40, 10, 20}, {0, 30, 12, 0, 0}, {200, 40, 10, 20, 12, 0, 0, 0, 30}},
      {"short style: design font, black, left, untimed",
       {200, 40, 10, 20},
       {100},
       {200, 40, 10, 20, 15, 0, 0, 100, 0}},
      {"out of range",
       {-5, -1, -30, 900},
       {50, 70000, 0, -1, 7},
       {0, 0, -30, 900, 6, 0, 0, 50, 32767}},
      {"huge font, colour with the system bit",
       {1, 1, 0, 0},
       {50, 2, 500, int32_t(0x80000005), -1},
       {1, 1, 0, 0, 72, 0, 0, 50, 2}},
      {"colour beyond RGB",
       {1, 1, 0, 0},
       {0, 0, 9, 0x1FFFFFF, 1},
       {1, 1, 0, 0, 9, 0xFFFFFF, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNoticeLook(c.geometry, c.style), c.look) << c.name;
  }
  // Both leading style values must be positive for a timed notice; a 0 or a negative in one of
  // them is enough to make it untimed.
  EXPECT_TRUE(ReadNoticeLook({1, 1, 0, 0}, {100, 30}).Timed());
  EXPECT_FALSE(ReadNoticeLook({1, 1, 0, 0}, {100, 0}).Timed());
  EXPECT_FALSE(ReadNoticeLook({1, 1, 0, 0}, {-1, 30}).Timed());
}

// A valid layout for the cases to break one field at a time. Chests stand five to a row, so chest
// 7 is at 200,300; seatPoints holds x,y pairs by seat, so index 7 is seat 3's y.
ChestLayout Layout() {
  ChestLayout l;
  for (int i = 0; i < kChestCount; ++i) l.chestPos[i] = {100 + 50 * (i % 5), 400 - 100 * (i / 5)};
  l.chestCentre = {500, 300};
  l.seatPoints = {500, 900, 500, 100, 650, 350, 50, 350};
  l.chestLabelPos = {500, 120};
  l.chestTiming = {100, 4};
  l.chestSize = {40, 30};
  l.prizeSize = {20, 20};
  return l;
}

TEST(ChestLayoutFits, NeedsSizesAndPositionsOnTheTable) {
  struct Case {
    const char* name;
    void (*change)(ChestLayout&);
    bool fits;
  } cases[] = {
      {"as made", [](ChestLayout&) {}, true},
      {"chest width 0", [](ChestLayout& l) { l.chestSize[0] = 0; }, false},
      {"prize height -1", [](ChestLayout& l) { l.prizeSize[1] = -1; }, false},
      {"chest wider than the table", [](ChestLayout& l) { l.chestSize[0] = 1025; }, false},
      {"a chest left of the table", [](ChestLayout& l) { l.chestPos[7][0] = -1; }, false},
      {"a chest below it", [](ChestLayout& l) { l.chestPos[14][1] = 769; }, false},
      {"a chest on its edge",
       [](ChestLayout& l) {
         // The bounds are inclusive and test the position alone: a 40 by 30 chest at 1024,768
         // still fits, while a y of 769 does not.
         l.chestPos[14] = {1024, 768};
       },
       true},
      {"centre outside", [](ChestLayout& l) { l.chestCentre[1] = 5000; }, false},
      {"seat 3's y outside", [](ChestLayout& l) { l.seatPoints[7] = -20; }, false},
      {"label outside", [](ChestLayout& l) { l.chestLabelPos[0] = 2000; }, false},
      {"timing is the round's to handle",
       [](ChestLayout& l) {
         l.chestTiming = {0, -3};
       },
       true},
  };
  for (const auto& c : cases) {
    ChestLayout l = Layout();
    c.change(l);
    EXPECT_EQ(ChestLayoutFits(l, 1024, 768), c.fits) << c.name;
  }
}

PropScoreInfo Score(std::vector<int> seatsWithText, std::array<double, 4> values = {}) {
  PropScoreInfo s;
  s.values = values;
  for (int seat : seatsWithText) s.texts[0][seat] = "宝箱";
  return s;
}

TEST(PlanChestPick, ThePlayersOwnChestsOrTheOtherSeatsGroups) {
  int draws = 0;
  auto random = [&draws] { return static_cast<int16_t>(draws++ % 5); };
  const ChestLayout l = Layout();

  // The player takes part: his five chests, enabled, and nothing picked for the others.
  ChestPlan own = PlanChestPick(Score({0, 2}), l, random);
  EXPECT_EQ(own.first, 0);
  EXPECT_EQ(own.chests, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(own.enabled);
  EXPECT_EQ(own.picks, (std::array<int16_t, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(own.caption, "5\r\n请选择一个宝箱打开");
  EXPECT_EQ(own.label, (LabelBox{500 - 18 * 14 / 2.0, 120, 18 * 14, 50}));
  EXPECT_EQ(draws, 0);

  // Seats 1 and 3 take part: the first groups in seat order, disabled, one pick each.
  ChestPlan others = PlanChestPick(Score({3, 1}), l, random);
  EXPECT_EQ(others.first, 1);
  EXPECT_EQ(others.chests, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(others.enabled);
  // Seat 1 gets the first group and draw 0, so chest 0; seat 3 gets the second group and draw 1,
  // so 5 + 1 = 6. Seats not taking part keep -1.
  EXPECT_EQ(others.picks, (std::array<int16_t, 4>{-1, 0, -1, 6}));
  EXPECT_EQ(others.caption, "5\r\n请等待其他玩家打开宝箱");

  // A seat takes part by either of its texts; an amount alone does not make it.
  PropScoreInfo further;
  further.texts[1][0] = "一行|两行";
  EXPECT_EQ(PlanChestPick(further, l, random).first, 0);
  EXPECT_EQ(PlanChestPick(Score({}, {100, 0, 0, 0}), l, random).first, -1);
  EXPECT_TRUE(PlanChestPick(Score({}), l, random).chests.empty());
}

TEST(ChestCount, LabelLinesAndTheCountUp) {
  PropScoreInfo s = Score({0, 2}, {100, 0, -40, 0});
  s.texts[0][0] = "你得到";
  s.texts[0][2] = "北家得到";
  s.texts[1][2] = "再接再厉|明天再来吧";
  ChestCount c = StartChestCount(s, Layout(), 4);
  // Lines: 2 for the one positive amount, 2 pieces; the widest piece (10) against the number
  // (3) and the widest opening text (8).
  EXPECT_EQ(c.nameWidth, 8);
  EXPECT_EQ(c.numberWidth, 3);
  // 8 + 3 and the 4 columns of 金币 make 15, more than the widest piece's 10, so the label is 210
  // pixels wide, centred on 500, and four lines of 30 high.
  EXPECT_EQ(c.label, (LabelBox{500 - 15 * 14 / 2.0, 120, 15 * 14, 4 * 30}));
  EXPECT_FLOAT_EQ(c.step[0], 25);
  EXPECT_FLOAT_EQ(c.step[2], 0);  // negative amounts never count up

  // A call renders the current value and then adds the step, so the caption cannot be asked for
  // twice without moving the count: 0, 25, 50.
  EXPECT_EQ(ChestCountCaption(c, s), "你得到  0金币\r\n北家得到  0金币");
  EXPECT_EQ(ChestCountCaption(c, s), "你得到 25金币\r\n北家得到  0金币");
  EXPECT_EQ(ChestCountCaption(c, s), "你得到 50金币\r\n北家得到  0金币");
  // The final lines take their amounts from the score, not from the count, so 100 appears although
  // the last caption showed 50, and the loss appears with its sign.
  EXPECT_EQ(ChestFinalLines(c, s), (std::vector<std::string>{"你得到100金币", "北家得到-40金币",
                                                             "再接再厉", "明天再来吧"}));
}

TEST(ChestCount, EdgeCases) {
  // Nothing won and no further lines: a label 50 high with no lines.
  ChestCount none = StartChestCount(Score({1}), Layout(), 4);
  EXPECT_EQ(none.label.height, 50);
  EXPECT_TRUE(ChestFinalLines(none, Score({1})).empty());

  // Without ticks to count in nothing is divided: the final lines come at once.
  const PropScoreInfo s = Score({0}, {90, 0, 0, 0});
  for (int16_t total : {0, -2}) {
    ChestCount c = StartChestCount(s, Layout(), total);
    EXPECT_EQ(c.step[0], 0) << total;
    EXPECT_EQ(ChestFinalLines(c, s), std::vector<std::string>{"宝箱90金币"}) << total;
  }

  // Three lines or more: 30 pixels each.
  PropScoreInfo many = Score({0});
  many.texts[1][0] = "a|b|c";
  EXPECT_EQ(StartChestCount(many, Layout(), 4).label.height, 90);
}

}  // namespace
}  // namespace economy
