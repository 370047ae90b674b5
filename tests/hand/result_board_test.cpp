// The end of a hand in plain C++: the records gathered by seat, and the rows, colours and
// figures the display makes of them.
#include "hand/result_board.h"

#include <gtest/gtest.h>

#include "cards/notation.h"
#include "tests/hand/seat_bits.h"

namespace hand {
namespace {

using Rows = std::vector<std::string>;

constexpr uint8_t kSeatBits[4] = {4, 8, 1, 2};

// A plain result for relative seat s: lost, nothing to show but its place.
HandResult Plain(int s) {
  HandResult r;
  r.seatBit = kSeatBits[s];
  r.baseStake = 100;
  r.moneyUnit = 1;
  r.outcome = kOutcomeLost;
  r.place = static_cast<uint8_t>(s + 1);
  return r;
}

std::array<session::Record, 4> Records(const std::array<HandResult, 4>& r) {
  return {WriteHandResult(r[0]), WriteHandResult(r[1]), WriteHandResult(r[2]),
          WriteHandResult(r[3])};
}

ResultInputs Inputs() {
  ResultInputs in;
  in.ownSeatBit = kOwn;
  in.handStartGold = {1000, 900, 800, 700};
  in.winnerNote = "赢家奖励";
  return in;
}

// The rows above a seat's figures when it has no plug-in lines, no streak and no level change.
Rows Opening(const std::string& start, const std::string& place) {
  return {"房间底金：100金币",
          "初始：" + start + "金币",
          "",
          "",
          "",
          "",
          place,
          "",
          "",
          "",
          "",
          "",
          ""};
}

Rows Join(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ResultBoard, RowsOfALostAndAWonSeatAndTheWealthMultiplier) {
  struct Case {
    const char* name;
    uint8_t outcome;
    uint64_t subtotal, finalChange;
    const char* multiple;
    Rows figures;  // the own upper list after its opening rows
    Rows lower;
    std::string grade;
    uint32_t colour;
  };
  const Case cases[] = {
      {"lost, F 0",
       kOutcomeLost,
       0,
       0,
       "1",
       {"总分： 0金币", "-----------", "", "", "", "", "总分： 0金币"},
       {"最终分： 0金币"},
       "0",
       kBlack},
      {"lost, F 300",
       kOutcomeLost,
       300,
       300,
       "1",
       {"总分： -300金币", "-----------", "", "", "", "", "总分：- 300金币"},
       {"最终分：- 300金币"},
       "-300",
       kBlack},
      {"won 300",
       kOutcomeWon,
       300,
       300,
       "1",
       {"总分： 300金币", "-----------", "", "", "赢家奖励10%", "", "总分：300金币"},
       {"最终分：300金币"},
       "300",
       kDarkRed},
      {"multiplier 2 on 100",
       kOutcomeWon,
       100,
       200,
       "2",
       {"小计:100金币", "财富加倍 ×2", "总分： 200金币", "-----------", "", "", "赢家奖励10%", "",
        "总分：200金币"},
       {"最终分：200金币"},
       "200",
       kDarkRed},
  };
  for (const Case& c : cases) {
    std::array<HandResult, 4> r = {Plain(0), Plain(1), Plain(2), Plain(3)};
    r[0].outcome = c.outcome;
    r[0].subtotal = c.subtotal;
    r[0].finalChange = c.finalChange;
    r[0].winnerPercent = 10;
    ResultInputs in = Inputs();
    in.wealthMultipleText = c.multiple;
    in.isWealthMutiple = std::string(c.multiple) == "1" ? 0 : 2;
    ResultFigures f;
    const ResultBoard b = DecideResult(Records(r), in, f);
    EXPECT_EQ(b.rows[0], Join(Opening("1000", "头游"), c.figures)) << c.name;
    EXPECT_EQ(b.rows[4], c.lower) << c.name;
    EXPECT_EQ(b.grade[0], c.grade) << c.name;
    EXPECT_EQ(b.colour[0], c.colour) << c.name;
    EXPECT_EQ(b.colour[4], c.colour) << c.name;
    EXPECT_EQ(b.colour[1], kBlack) << c.name;
  }
}

TEST(ResultBoard, MarksOfLevelsPlacesStreaksAndLevelA) {
  struct Case {
    uint8_t levelChange, steps, passedA, doubleDown, streakKind, streakLength, place;
    Rows marks;
  };
  const Case cases[] = {
      {1, 3, 0, 0, 1, 2, 1, {"", "×3", "升3级", "", "头游", "", "头游2次", "", "", "", ""}},
      {2, 1, 0, 1, 2, 4, 4, {"双下", "退1级", "", "末游", "", "末游4次", "", "", "", ""}},
      {1, 2, 1, 1, 0, 0, 2, {"", "", "", "二游", "", "", "", "打过了A", ""}},
      {7, 1, 0, 0, 9, 1, 0, {"", "", "", ""}},  // unknown kinds and places show nothing
  };
  for (const Case& c : cases) {
    std::array<HandResult, 4> r = {Plain(0), Plain(1), Plain(2), Plain(3)};
    r[2].levelChange = c.levelChange;
    r[2].levelSteps = c.steps;
    r[2].passedA = c.passedA;
    r[2].doubleDown = c.doubleDown;
    r[2].streakKind = c.streakKind;
    r[2].streakLength = c.streakLength;
    r[2].place = c.place;
    ResultFigures f;
    const ResultBoard b = DecideResult(Records(r), Inputs(), f);
    const Rows head(b.rows[2].begin() + 3, b.rows[2].begin() + 3 + c.marks.size());
    EXPECT_EQ(head, c.marks) << int(c.levelChange) << " " << int(c.place);
    EXPECT_EQ(b.rows[2][3 + c.marks.size()], "总分： 0金币");
    // Level A on seat 2 hides the badges but only seat 1's marks it passed.
    EXPECT_EQ(b.anyPassedA, c.passedA == 1);
    EXPECT_FALSE(b.passedA);
  }
}

TEST(ResultBoard, FiguresGoldAndCounts) {
  std::array<HandResult, 4> r = {Plain(0), Plain(1), Plain(2), Plain(3)};
  r[0].outcome = kOutcomeWon;
  r[0].finalChange = 300;
  r[1].finalChange = 500;  // more than the seat has
  r[2].outcome = 0;        // neither won nor lost
  r[2].subtotal = 50;
  r[2].finalChange = 40;
  r[3].moneyUnit = 2;  // the last record decides the unit
  r[3].seatLevel = 40;
  r[1].seatLevel = 41;
  r[1].passedA = 1;
  ResultFigures f;
  f.score = {0, 0, 7, 0};
  f.gold = {1000, 200, 600, 0};
  f.wins = {1, 1, 1, 1};
  ResultInputs in = Inputs();
  in.sessionScore = {10, 0, 0, 0};
  const ResultBoard b = DecideResult(Records(r), in, f);
  EXPECT_EQ(f.gold, (std::array<double, 4>{1300, 0, 600, 0}));
  EXPECT_EQ(f.wins, (std::array<int32_t, 4>{2, 1, 1, 1}));
  EXPECT_EQ(f.losses, (std::array<int32_t, 4>{0, 1, 0, 1}));
  EXPECT_EQ(b.amount, (std::array<double, 4>{300, -500, -40, 0}));
  EXPECT_EQ(b.sunScore, (std::array<std::string, 4>{"310", "-500", "-40", "0"}));
  EXPECT_EQ(f.score[2], 7);  // kept, and shown since the subtotal is not 0
  EXPECT_EQ(b.rows[2][13], "总分： 7金币");
  EXPECT_EQ(b.grade[2], "-40");
  EXPECT_EQ(b.sunScore[1], "-500");
  EXPECT_EQ(b.cash, (std::array<std::string, 4>{"1300金条", "0金条", "600金条", "0金条"}));
  EXPECT_EQ(b.level[3], "第四十级");
  EXPECT_FALSE(b.level[1]);
  EXPECT_TRUE(b.passedA);
}

// Gold below 0 becomes 0 only where the hand changed it.
TEST(ResultBoard, OnlyAWonOrLostHandTouchesTheGold) {
  const struct {
    uint8_t outcome;
    double gold;
  } cases[] = {{kOutcomeWon, 0}, {kOutcomeLost, 0}, {0, -50}, {3, -50}, {255, -50}};
  for (const auto& c : cases) {
    std::array<HandResult, 4> r = {Plain(0), Plain(1), Plain(2), Plain(3)};
    r[1].outcome = c.outcome;
    r[1].finalChange = 10;
    ResultFigures f;
    f.gold = {0, -50, 0, 0};
    DecideResult(Records(r), Inputs(), f);
    EXPECT_EQ(f.gold[1], c.gold) << int(c.outcome);
  }
}

TEST(ResultBoard, PluginLinesColourAndLevelTheColumns) {
  std::array<HandResult, 4> r = {Plain(0), Plain(1), Plain(2), Plain(3)};
  ResultInputs in = Inputs();
  in.scoreNames[0] = "宝箱奖励00000255|短行";
  in.scoreNames[2] = "不是颜色abcdefgh";
  in.scoreNames[3] = "99999999";  // a number beyond the colours and nothing else
  ResultFigures f;
  const ResultBoard b = DecideResult(Records(r), in, f);
  // Seat 0: two lines and an empty row; seat 1: none, padded to seat 0's three; seat 2: one line
  // and an empty row, padded by one; seat 3: an empty line, its number no colour.
  EXPECT_EQ(Rows(b.rows[0].begin() + 2, b.rows[0].begin() + 6), (Rows{"宝箱奖励", "短行", "", ""}));
  EXPECT_EQ(Rows(b.rows[1].begin() + 2, b.rows[1].begin() + 6), (Rows{"", "", "", ""}));
  EXPECT_EQ(Rows(b.rows[2].begin() + 2, b.rows[2].begin() + 6), (Rows{"不是颜色", "", "", ""}));
  EXPECT_EQ(Rows(b.rows[3].begin() + 2, b.rows[3].begin() + 6), (Rows{"", "", "", ""}));
  EXPECT_EQ(b.colour[0], 255u);
  EXPECT_EQ(b.colour[2], kBlack);  // a suffix that is no number keeps the colour
  EXPECT_EQ(b.colour[3], kBlack);
  EXPECT_EQ(b.colour[4], kBlack);
}

TEST(ResultBoard, OutsideValuesNeverStopTheDisplay) {
  std::array<HandResult, 4> r = {Plain(0), Plain(1), Plain(2), Plain(3)};
  r[3].baseStake = -100;  // read signed
  r[1].cardCount = 200;
  r[1].cards = cards::Cards("3d 4c 5h", 2);
  r[1].cards.push_back(static_cast<cards::CardCode>(0x80000000u));  // top bit: unsigned code
  r[1].cards.push_back(cards::MakeCard(1, 4));                      // no such rank
  r[2].cardCount = 27;
  r[2].cards = std::vector<cards::CardCode>(27, cards::MakeCard(14, 8));
  r[2].outcome = kOutcomeWon;
  r[2].subtotal = ~uint64_t{0};
  r[2].finalChange = ~uint64_t{0};
  ResultInputs in = Inputs();
  in.wealthMultipleText = "加倍";  // no number: no multiplier
  in.isWealthMutiple = 3;
  ResultFigures f;
  const ResultBoard b = DecideResult(Records(r), in, f);
  EXPECT_EQ(b.rows[0][0], "房间底金：-100金币");
  EXPECT_EQ(b.revealed[1], cards::Cards("3d 4c 5h", 2));
  EXPECT_EQ(b.revealed[2].size(), 27u);
  EXPECT_TRUE(b.revealed[0].empty());  // the own hand is not revealed
  EXPECT_EQ(b.grade[2], "1.84467440737096E+19");
  for (const std::string& row : b.rows[2]) EXPECT_EQ(row.find("小计"), std::string::npos);
}

TEST(ResultBoard, LevelCaptions) {
  const std::pair<int, const char*> cases[] = {
      {1, "第一级"},    {9, "第九级"},      {10, "第十级"},     {11, "第十一级"},
      {20, "第二十级"}, {21, "第二十一级"}, {39, "第三十九级"}, {40, "第四十级"}};
  for (const auto& [level, caption] : cases) EXPECT_EQ(SeatLevelCaption(level), caption);
  EXPECT_FALSE(SeatLevelCaption(0));
  EXPECT_FALSE(SeatLevelCaption(41));
}

TEST(GatherResult, FourSeatsCompleteAHandAndARepeatedSeatStartsAgain) {
  State hand;
  const auto rec = [](int s, uint64_t mark) {
    HandResult r = Plain(s);
    r.finalChange = mark;
    return WriteHandResult(r);
  };
  // Three stray records, then a new hand whose first seat repeats one of them.
  EXPECT_FALSE(GatherResult(hand, rec(0, 1), kOwn));
  EXPECT_FALSE(GatherResult(hand, rec(1, 1), kOwn));
  EXPECT_FALSE(GatherResult(hand, rec(2, 1), kOwn));
  EXPECT_FALSE(GatherResult(hand, rec(1, 2), kOwn));
  EXPECT_FALSE(GatherResult(hand, rec(3, 2), kOwn));
  EXPECT_FALSE(GatherResult(hand, rec(0, 2), kOwn));
  EXPECT_TRUE(GatherResult(hand, rec(2, 2), kOwn));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadHandResult(hand.resultMsg[i])->finalChange, 2u) << i;
  EXPECT_EQ(hand.Num_4, 0);

  // A reset forgets what was gathered.
  EXPECT_FALSE(GatherResult(hand, rec(0, 3), kOwn));
  hand.Num_4 = 0;
  EXPECT_FALSE(GatherResult(hand, rec(1, 4), kOwn));
  EXPECT_FALSE(GatherResult(hand, rec(2, 4), kOwn));
  EXPECT_FALSE(GatherResult(hand, rec(3, 4), kOwn));
  EXPECT_TRUE(GatherResult(hand, rec(0, 4), kOwn));
  EXPECT_EQ(ReadHandResult(hand.resultMsg[0])->finalChange, 4u);
}

}  // namespace
}  // namespace hand
