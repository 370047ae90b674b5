#include "cards/beat.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/card_type.h"
#include "cards/notation.h"

namespace cards {
namespace {

// Recognises the table play (free lead) and then the own play against it, and asks the beat
// test with the table play as it is kept: short codes in the order it was recognised.
bool Beats(int level, const char* mine, const char* table) {
  std::vector<CardCode> t = Cards(table, level);
  int16_t tableValue = 0, wilds = 0;
  CardCode subs[2] = {0, 0};
  PlayType tableType =
      GetCardType(tableValue, static_cast<int>(t.size()), t.data(), wilds, subs, level, 0);
  EXPECT_NE(tableType, kNotASet) << table;
  std::vector<CardCode> kept;
  for (CardCode c : t) kept.push_back(MakeCard(CardRank(c), CardSuit(c)));

  std::vector<CardCode> m = Cards(mine, level);
  int16_t myValue = 0;
  PlayType myType =
      GetCardType(myValue, static_cast<int>(m.size()), m.data(), wilds, subs, level, tableType);
  EXPECT_NE(myType, kNotASet) << mine;
  return CanBeat(myType, myValue, kept.data(), static_cast<int>(kept.size()), tableType, level);
}

TEST(CanBeat, RecognisedPlays) {
  struct Case {
    int level;
    const char* mine;
    const char* table;
    bool beats;
  } cases[] = {
      // The level rank stands above the A and below the jokers.
      {7, "7s", "As", true},
      {7, "As", "7s", false},
      {7, "SJ", "7s", true},
      {7, "7s", "SJ", false},
      {7, "W", "As", true},
      {7, "7d", "W", false},
      {7, "9s", "9d", false},
      {7, "Ts", "9d", true},
      {7, "SJ SJ", "W W", true},
      {7, "BJ BJ", "W W", true},
      {7, "As Ad", "W W", false},
      {7, "7s 7d", "W W", false},
      {7, "7d 7c W 8d 8c", "As Ad Ac Ks Kd", true},
      {7, "7s 7d 7c 7s", "As Ad Ac As", true},
      {7, "7s 7d 7c 7s 7d 7c 7d", "As Ad Ac Ah As Ad Ac", true},
      {7, "As Ad Ac Ah As Ad Ac", "7s 7d 7c 7s 7d 7c 7d", false},
      // Between kinds: only bombs, each beating every lower code.
      {7, "5s 5d", "9s", false},
      {7, "2s 3d 4c 5s 6d", "9s 9d 9c 4s 4d", false},
      {7, "2s 3s 4s 5s 6s", "As Ad Ac Ah As", true},
      {7, "As Ad Ac Ah As", "2s 3s 4s 5s 6s", false},
      {7, "3s 3d 3c 3h 3s 3d", "Ts Js Qs Ks As", true},
      {7, "3s 3d 3c 3h", "Ks Kd Kc As Ad", true},
      {7, "SJ SJ BJ BJ", "9s 9d 9c 9h 9s 9d 9c 9h W W", true},
      {7, "9s 9d 9c 9h 9s 9d 9c 9h W W", "SJ SJ BJ BJ", false},
      // Runs read the A at the front of the order as 1.
      {7, "2s 3d 4c 5s 6d", "As 2d 3c 4s 5d", true},
      {7, "As 2d 3c 4s 5d", "2s 3d 4c 5s 6d", false},
      {7, "2s 2d 3s 3d 4s 4d", "As Ad 2s 2d 3s 3d", true},
      {7, "As Ad Ac 2s 2d 2c", "Ks Kd Kc As Ad Ac", false},
      {7, "Ks Kd Kc As Ad Ac", "Qs Qd Qc Ks Kd Kc", true},
      {7, "2s 2d 2c 3s 3d 3c", "As Ad Ac 2s 2d 2c", true},
      {7, "2d 3d 4d 5d 6d", "As 2s 3s 4s 5s", true},
      // A run whose value is the level rank compares by plain rank.
      {7, "8s 9d Tc Js Qd", "7s 8d 9c Ts Jd", true},
      {7, "7s 8d 9c Ts Jd", "8s 9d Tc Js Qd", false},
      // Leading wild cards stand for the ranks below the first natural card.
      {7, "Ts Jd Qc Ks Ad", "Js Qd Ks Ad W", false},
      {7, "9s Td Jc Qs Kd", "Qs Kd As W W", false},
      {7, "Ts Jd Qc Kd Ad", "Qs Kd As W W", false},
      {7, "Qs Qd Ks Kd As Ad", "Ks Kd As Ad W W", false},
      {7, "Js Jd Qs Qd Ks Kd", "Ts Td Js Jd Qs W", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Beats(c.level, c.mine, c.table), c.beats)
        << "level " << c.level << ": " << c.mine << " over " << c.table;
  }
}

TEST(CanBeat, TwoTriplesWithTwoWildCardsOnATableOfTwoTriples) {
  EXPECT_FALSE(Beats(10, "5s 5d 6s 6d W W", "5c 5h 5s 6c 6h 6s"));
  EXPECT_TRUE(Beats(10, "7s 7d 8s 8d W W", "5c 5h 5s 6c 6h 6s"));
}

TEST(CanBeat, ReadsTheTableAsItIsKept) {
  const int level = 7;
  const CardCode wild = MakeCard(7, kSuitHearts);
  struct Case {
    const char* what;
    std::vector<CardCode> table;
    PlayType type;
    int16_t myValue;
    bool beats;
  } cases[] = {
      {"wild pair, level value", {wild, wild}, kPair, 14, false},
      {"wild pair, joker", {wild, wild}, kPair, 15, true},
      {"A single is 14", {MakeCard(14, kSuitSpades)}, kSingle, 7, true},
      {"A-low straight", {MakeCard(14, kSuitSpades), MakeCard(2, kSuitClubs)}, kStraight, 2, true},
      {"W J... straight", {wild, MakeCard(11, kSuitClubs)}, kStraight, 10, false},
      {"W W K K A A", {wild, wild, MakeCard(13, 1)}, kThreePairs, 12, false},
      {"W W K K A A", {wild, wild, MakeCard(13, 1)}, kThreePairs, 13, true},
      {"four jokers", {MakeCard(15, 0)}, kFourJokers, 15, false},
      {"nothing kept", {}, kSingle, 2, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanBeat(c.type, c.myValue, c.table.empty() ? nullptr : c.table.data(),
                      static_cast<int>(c.table.size()), c.type, level),
              c.beats)
        << c.what;
  }
}

}  // namespace
}  // namespace cards
