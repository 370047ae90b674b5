/*
 * Feeds selections of cards to GetCardType and compares what it hands back: the type, the value,
 * the array reordered in place, the count of wild cards and the cards they stand for. Table rows
 * in text notation go through Check, which parses them, runs one recognition and compares card
 * names. What names can't show, such as ids, untouched outputs and refused input, has tests of its
 * own. The last test draws random selections from two packs and holds them to general rules
 * instead of expected rows, reading the value of each legal play back through CanBeat.
 */
#include "cards/card_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "cards/beat.h"
#include "cards/notation.h"

namespace cards {
namespace {

// One recognition: (level, cards, lastPlayType) -> (type, value, order, wilds, substitutes).
// Orders and substitutes are in card notation; W is the level's heart.
struct Case {
  int level;
  const char* cards;
  // Type of the play on the table, 0 for a free lead. The rows of
  // TwoPairsAndTwoWildCardsFollowTheTable are the ones that set it to something else.
  PlayType last;
  PlayType type;
  // Value, order and substitutes are not compared in rows that expect kNotASet, so those rows hold
  // 0 and empty text there.
  int value;
  const char* order;
  // Compared in every row, also when the cards form no set: "W SJ" at level 7 still reports one
  // wild card.
  int wilds;
  // One card for each wild card, in the order the wild cards stand in the result. Entries beyond
  // the wild count are not compared.
  const char* subs;
};

// Sends the expected text through the same parse and print as the result, so both sides spell a
// card alike. At level 7 a W in a row becomes "7h", which is how CardNames prints the wild card.
std::string Notation(const char* text, int level) {
  std::vector<CardCode> v = Cards(text, level);
  return CardNames(v.data(), static_cast<int>(v.size()));
}

void Check(const Case& c) {
  SCOPED_TRACE(testing::Message() << "level " << c.level << ": " << c.cards << " last " << c.last);
  std::vector<CardCode> cards = Cards(c.cards, c.level);
  int n = static_cast<int>(cards.size());
  // Both start at -1, which no row expects, so an output left unwritten shows up as a mismatch.
  // For an illegal set the same -1 proves that value was left alone.
  int16_t value = -1, wilds = -1;
  CardCode subs[2] = {0, 0};
  PlayType type = GetCardType(value, n, cards.data(), wilds, subs, c.level, c.last);
  EXPECT_EQ(type, c.type);
  EXPECT_EQ(wilds, c.wilds);
  if (c.type == kNotASet) {
    EXPECT_EQ(value, -1) << "value is written only for a legal set";
    return;
  }
  EXPECT_EQ(value, c.value);
  // Names carry rank and suit but no id, so two equal cards from different packs can't be told
  // apart here. The random test covers ids with its permutation check.
  EXPECT_EQ(CardNames(cards.data(), n), Notation(c.order, c.level));
  EXPECT_EQ(CardNames(subs, c.wilds), Notation(c.subs, c.level));
}

// Alone or as a pair, wild cards count as the level card itself: "W W" at level 7 has value 7.
// Beside a natural card they take its rank, so "W 9s" has value 9 and moves the wild card to the
// end. They can't stand for a joker, which is why "W SJ" is no set although "SJ SJ" is.
TEST(GetCardType, SinglesPairsTriples) {
  const Case cases[] = {
      {7, "9s", 0, kSingle, 9, "9s", 0, ""},
      {7, "W", 0, kSingle, 7, "W", 1, "7h"},
      {7, "7s", 0, kSingle, 7, "7s", 0, ""},
      {2, "BJ", 0, kSingle, 16, "BJ", 0, ""},
      {7, "W W", 0, kPair, 7, "W W", 2, "7h 7h"},
      {7, "W 9s", 0, kPair, 9, "9s W", 1, "9s"},
      {7, "As W", 0, kPair, 14, "As W", 1, "As"},
      {7, "9s 9d", 0, kPair, 9, "9s 9d", 0, ""},
      {7, "SJ SJ", 0, kPair, 15, "SJ SJ", 0, ""},
      {7, "BJ BJ", 0, kPair, 16, "BJ BJ", 0, ""},
      {7, "W SJ", 0, kNotASet, 0, "", 1, ""},
      {7, "BJ W", 0, kNotASet, 0, "", 1, ""},
      {7, "SJ BJ", 0, kNotASet, 0, "", 0, ""},
      {7, "9s Td", 0, kNotASet, 0, "", 0, ""},
      {7, "5s 5d 5c", 0, kTriple, 5, "5s 5d 5c", 0, ""},
      {7, "W 5s 5d", 0, kTriple, 5, "5d 5s W", 1, "5d"},
      {7, "W W Ks", 0, kTriple, 13, "Ks W W", 2, "Ks Ks"},
      {7, "7s 7d 7c", 0, kTriple, 7, "7s 7d 7c", 0, ""},
      {7, "W SJ SJ", 0, kNotASet, 0, "", 1, ""},
      {7, "W W BJ", 0, kNotASet, 0, "", 2, ""},
      {7, "5s 5d 6c", 0, kNotASet, 0, "", 0, ""},
  };
  for (const Case& c : cases) Check(c);
}

// Four jokers are a set only when both small and both big ones are there, since a wild card can't
// replace one. They come out small jokers first with value 15. Four equal ranks may be filled up
// with wild cards, but one card of another rank, as in "9s W W Ts", breaks the set.
TEST(GetCardType, FourCards) {
  const Case cases[] = {
      {2, "SJ BJ SJ BJ", 0, kFourJokers, 15, "SJ SJ BJ BJ", 0, ""},
      {2, "SJ BJ BJ W", 0, kNotASet, 0, "", 1, ""},
      {2, "SJ SJ W W", 0, kNotASet, 0, "", 2, ""},
      {7, "9s 9d 9c 9h", 0, kBomb4, 9, "9s 9d 9c 9h", 0, ""},
      {7, "9s W 9d 9c", 0, kBomb4, 9, "9s 9c 9d W", 1, "9s"},
      // The scan from the end swaps the first wild card with the last natural card.
      {7, "W 9s W 9d", 0, kBomb4, 9, "9d 9s W W", 2, "9d 9d"},
      {7, "9s 9d 9c Ts", 0, kNotASet, 0, "", 0, ""},
      {7, "9s W W Ts", 0, kNotASet, 0, "", 2, ""},
  };
  for (const Case& c : cases) Check(c);
}

// Three queens and two wild cards could also be read as a triple with a pair of wild cards. The
// bomb has to be tried first, or "Qs W Qd W Qc" would come back as the weaker play.
TEST(GetCardType, BombOfFiveComesBeforeTripleWithPair) {
  const Case cases[] = {
      {7, "Qs Qd Qc Qh Qs", 0, kBomb5, 12, "Qs Qd Qc Qh Qs", 0, ""},
      {7, "Qs W Qd W Qc", 0, kBomb5, 12, "Qs Qc Qd W W", 2, "Qs Qs"},
      {7, "W 7s 7d 7c 7s", 0, kBomb5, 7, "7s 7s 7d 7c W", 1, "7s"},
  };
  for (const Case& c : cases) Check(c);
}

// The value is the rank of the triple, whatever the pair is, and the triple stands first. Where
// wild cards leave a choice, the rank higher in set order becomes the triple, with the level rank
// above the A. At level 7, "7d 7c 8d 8c W" therefore makes three 7s with value 7, not three 8s.
// With a pair, a single and two wild cards, a higher single takes both, as in "9s W W 4s 4d";
// otherwise pair and single get one each. Jokers can be the pair but not the triple.
TEST(GetCardType, TripleWithPair) {
  const Case cases[] = {
      // No wild cards: the triple first; a joker pair is a pair.
      {7, "3s 3d 9s 9d 9c", 0, kTripleWithPair, 9, "9s 9d 9c 3s 3d", 0, ""},
      {7, "9s 9d 9c SJ SJ", 0, kTripleWithPair, 9, "9s 9d 9c SJ SJ", 0, ""},
      {7, "7s 7d 7c As Ad", 0, kTripleWithPair, 7, "7s 7d 7c As Ad", 0, ""},
      // A triple and a single: the wild card pairs the single, never a joker.
      {7, "9s 9d 9c 4s W", 0, kTripleWithPair, 9, "9s 9d 9c 4s W", 1, "4s"},
      {7, "4s W 9s 9d 9c", 0, kTripleWithPair, 9, "9c 9s 9d 4s W", 1, "4s"},
      {7, "9s 9d 9c SJ W", 0, kNotASet, 0, "", 1, ""},
      // Two pairs: the wild card joins the pair higher in set order.
      {7, "7d 7c 8d 8c W", 0, kTripleWithPair, 7, "7d 7c W 8d 8c", 1, "7d"},
      {7, "2s 2d 3s 3d W", 0, kTripleWithPair, 3, "3s 3d W 2s 2d", 1, "3s"},
      {7, "Ks Kd As Ad W", 0, kTripleWithPair, 14, "As Ad W Ks Kd", 1, "As"},
      {7, "SJ SJ 5s 5d W", 0, kTripleWithPair, 5, "5s 5d W SJ SJ", 1, "5s"},
      {7, "As Ad BJ BJ W", 0, kTripleWithPair, 14, "As Ad W BJ BJ", 1, "As"},
      {7, "SJ SJ BJ BJ W", 0, kNotASet, 0, "", 1, ""},
      // A pair and a single with two wild cards.
      {7, "4s 4d 9s W W", 0, kTripleWithPair, 9, "9s W W 4s 4d", 2, "9s 9s"},
      {7, "Ks Kd 7s W W", 0, kTripleWithPair, 7, "7s W W Ks Kd", 2, "7s 7s"},
      {7, "SJ SJ 5s W W", 0, kTripleWithPair, 5, "5s W W SJ SJ", 2, "5s 5s"},
      {7, "9s 9d 4s W W", 0, kTripleWithPair, 9, "9s 9d W 4s W", 2, "9s 4s"},
      {7, "7d 7c 5s W W", 0, kTripleWithPair, 7, "7d 7c W 5s W", 2, "7d 5s"},
      {7, "7d 7c 9s W W", 0, kTripleWithPair, 7, "7d 7c W W 9s", 2, "7d 9s"},
      {2, "2d 2c 3d W W", 0, kTripleWithPair, 2, "2d 2c W W 3d", 2, "2d 3d"},
      {7, "SJ 5s 5d W W", 0, kNotASet, 0, "", 2, ""},
      {7, "SJ BJ BJ W W", 0, kNotASet, 0, "", 2, ""},
      {7, "As Ad SJ W W", 0, kNotASet, 0, "", 2, ""},
  };
  for (const Case& c : cases) Check(c);
}

// The value is the rank of the lowest place in the run, with an A at the front counting as 1. Wild
// cards fill the gaps first, then extend the top up to the A, and go to the front only when the
// top is used up: "Js Qd Ks W W" becomes "W Js Qd Ks W", value 10, with Ts and As as substitutes.
// An A can't stand in the middle, so "Ks As 2d 3c 4s" is no set. In these rows a substitute takes
// the suit of the lowest natural card, an A counting as high.
TEST(GetCardType, StraightsAndStraightFlushes) {
  const Case cases[] = {
      {7, "5d 6c 7s 8d 9c", 0, kStraight, 5, "5d 6c 7s 8d 9c", 0, ""},
      {7, "Ad Qc Ks Jd Ts", 0, kStraight, 10, "Ts Jd Qc Ks Ad", 0, ""},
      {7, "2s 3d 4c 5s W", 0, kStraight, 2, "2s 3d 4c 5s W", 1, "6s"},
      {7, "As 2d 3c 4s W", 0, kStraight, 1, "As 2d 3c 4s W", 1, "5d"},
      {7, "2d 3d 4d 5d Ad", 0, kStraightFlush, 1, "Ad 2d 3d 4d 5d", 0, ""},
      {7, "Js Qd Ks W W", 0, kStraight, 10, "W Js Qd Ks W", 2, "Ts As"},
      {7, "Qs Kd As W W", 0, kStraight, 10, "W W Qs Kd As", 2, "Ts Js"},
      {7, "9s Td Jc Qs W", 0, kStraight, 9, "9s Td Jc Qs W", 1, "Ks"},
      {7, "2s 3d 4c W W", 0, kStraight, 2, "2s 3d 4c W W", 2, "5s 6s"},
      {7, "As 3d 5c W W", 0, kStraight, 1, "As W 3d W 5c", 2, "2d 4d"},
      {7, "Ks As 2d 3c 4s", 0, kNotASet, 0, "", 0, ""},
      {7, "Qs Ks As 2d W", 0, kNotASet, 0, "", 1, ""},
      {7, "5s 5d 6c 7s 8d", 0, kNotASet, 0, "", 0, ""},
      {7, "SJ 2s 3s 4s W", 0, kNotASet, 0, "", 1, ""},
      {7, "4s 5d 6c 9s W", 0, kNotASet, 0, "", 1, ""},
      // Flush: the natural cards share a suit; the wild card's own suit never matters.
      {2, "5h 6h 7h 8h 9h", 0, kStraightFlush, 5, "5h 6h 7h 8h 9h", 0, ""},
      {2, "5h 6h 7h 8h 9s", 0, kStraight, 5, "5h 6h 7h 8h 9s", 0, ""},
      {7, "5s 6s 8s 9s W", 0, kStraightFlush, 5, "5s 6s W 8s 9s", 1, "7s"},
      {7, "Js Qs Ks W W", 0, kStraightFlush, 10, "W Js Qs Ks W", 2, "Ts As"},
      {7, "Js Qd Ks Ad W", 0, kStraight, 10, "W Js Qd Ks Ad", 1, "Ts"},
  };
  for (const Case& c : cases) Check(c);
}

// Two neighbouring triples or three neighbouring pairs, valued by the lowest rank. Here each
// substitute is a heart of the missing rank, not a copy of a natural card: "5s 5d 6s 7s 7d W"
// fills in 6h. With "Qs Qd As Ad W W" both wild cards go into the gap as kings, giving value 12.
// Runs don't wrap past the A, and jokers take no part.
TEST(GetCardType, SixCardRuns) {
  const Case cases[] = {
      {10, "5s 5d 5c 6s 6d 6c", 0, kTwoTriples, 5, "5s 5d 5c 6s 6d 6c", 0, ""},
      {10, "6s 5d 7c 6d 5s 7s", 0, kThreePairs, 5, "5d 5s 6s 6d 7c 7s", 0, ""},
      {10, "5s 5d 5c 6s 6d W", 0, kTwoTriples, 5, "5s 5d 5c 6s 6d W", 1, "6h"},
      {10, "5s 5d 6s 6d 6c W", 0, kTwoTriples, 5, "5s 5d W 6s 6d 6c", 1, "5h"},
      {10, "5s 5d 6s 6d 7s W", 0, kThreePairs, 5, "5s 5d 6s 6d 7s W", 1, "7h"},
      {10, "5s 5d 6s 7s 7d W", 0, kThreePairs, 5, "5s 5d 6s W 7s 7d", 1, "6h"},
      {10, "5s 6s 6d 7s 7d W", 0, kThreePairs, 5, "5s W 6s 6d 7s 7d", 1, "5h"},
      {10, "5s 5d 5c 6s W W", 0, kTwoTriples, 5, "5s 5d 5c 6s W W", 2, "6h 6h"},
      {10, "5s 6s 6d 6c W W", 0, kTwoTriples, 5, "5s W W 6s 6d 6c", 2, "5h 5h"},
      {10, "5s 5d 6s 7s W W", 0, kThreePairs, 5, "5s 5d 6s W 7s W", 2, "6h 7h"},
      {10, "5s 5d 7s 7d W W", 0, kThreePairs, 5, "5s 5d W W 7s 7d", 2, "6h 6h"},
      {10, "5s 6s 6d 7s W W", 0, kThreePairs, 5, "5s W 6s 6d 7s W", 2, "5h 7h"},
      {10, "5s 6s 7s 7d W W", 0, kThreePairs, 5, "5s W 6s W 7s 7d", 2, "5h 6h"},
      {10, "Ks Kd Kc As Ad Ac", 0, kTwoTriples, 13, "Ks Kd Kc As Ad Ac", 0, ""},
      {10, "Qs Qd Ks Kd As Ad", 0, kThreePairs, 12, "Qs Qd Ks Kd As Ad", 0, ""},
      {10, "Qs Qd As Ad W W", 0, kThreePairs, 12, "Qs Qd W W As Ad", 2, "Kh Kh"},
      // Level cards keep their natural rank in a run.
      {5, "4s 4d 5s 5d 6s 6d", 0, kThreePairs, 4, "4s 4d 5s 5d 6s 6d", 0, ""},
      {10, "Ks Kd As Ad 2s 2d", 0, kNotASet, 0, "", 0, ""},
      {10, "5s 5d 5c 7s 7d 7c", 0, kNotASet, 0, "", 0, ""},
      {10, "5s 5d 6s 6d 8s W", 0, kNotASet, 0, "", 1, ""},
      {10, "As Ad SJ SJ W W", 0, kNotASet, 0, "", 2, ""},
      {10, "Ks Kd As SJ W W", 0, kNotASet, 0, "", 2, ""},
  };
  for (const Case& c : cases) Check(c);
}

// The aces have rank 14 but must move to the front when the run starts with them, and the value is
// then 1. "2s 2d 3s 3d As Ad" becomes "As Ad 2s 2d 3s 3d". The rows repeat the wild card shapes of
// the plain runs, because the move to the front must keep each wild card and its substitute in
// step.
TEST(GetCardType, AceLowRuns) {
  const Case cases[] = {
      {10, "2s 2d 2c As Ad Ac", 0, kTwoTriples, 1, "As Ad Ac 2s 2d 2c", 0, ""},
      {10, "2s 2d 3s 3d As Ad", 0, kThreePairs, 1, "As Ad 2s 2d 3s 3d", 0, ""},
      {10, "As Ad Ac 2s 2d W", 0, kTwoTriples, 1, "As Ad Ac 2s 2d W", 1, "2h"},
      {10, "As Ad 2s 2d 2c W", 0, kTwoTriples, 1, "As Ad W 2s 2d 2c", 1, "Ah"},
      {10, "As Ad 2s 2d 3s W", 0, kThreePairs, 1, "As Ad 2s 2d 3s W", 1, "3h"},
      {10, "As Ad 2s 3s 3d W", 0, kThreePairs, 1, "As Ad 2s W 3s 3d", 1, "2h"},
      {10, "As 2s 2d 3s 3d W", 0, kThreePairs, 1, "As W 2s 2d 3s 3d", 1, "Ah"},
      {10, "As Ad Ac 2s W W", 0, kTwoTriples, 1, "As Ad Ac 2s W W", 2, "2h 2h"},
      {10, "2s 2d 2c As W W", 0, kTwoTriples, 1, "As W W 2s 2d 2c", 2, "Ah Ah"},
      {10, "As Ad 2s 3s W W", 0, kThreePairs, 1, "As Ad 2s W 3s W", 2, "2h 3h"},
      {10, "As Ad 3s 3d W W", 0, kThreePairs, 1, "As Ad W W 3s 3d", 2, "2h 2h"},
      {10, "As 2s 2d 3s W W", 0, kThreePairs, 1, "As W 2s 2d 3s W", 2, "Ah 3h"},
      {10, "As 2s 3s 3d W W", 0, kThreePairs, 1, "As W 2s W 3s 3d", 2, "Ah 2h"},
  };
  for (const Case& c : cases) Check(c);
}

// Two neighbouring pairs with two wild cards fit both six-card types, so the table decides: two
// triples are chosen against two triples, while a free lead, three pairs or a single give three
// pairs. The new pair goes on top, so 5 5 6 6 gains 7s. Above an A there is no room, so K K A A
// gains queens in front and its value is 12 instead of 13.
TEST(GetCardType, TwoPairsAndTwoWildCardsFollowTheTable) {
  const Case cases[] = {
      {10, "5s 5d 6s 6d W W", kTwoTriples, kTwoTriples, 5, "5s 5d W 6s 6d W", 2, "5h 6h"},
      {10, "5s 5d 6s 6d W W", 0, kThreePairs, 5, "5s 5d 6s 6d W W", 2, "7h 7h"},
      {10, "5s 5d 6s 6d W W", kThreePairs, kThreePairs, 5, "5s 5d 6s 6d W W", 2, "7h 7h"},
      {10, "5s 5d 6s 6d W W", kSingle, kThreePairs, 5, "5s 5d 6s 6d W W", 2, "7h 7h"},
      {10, "Ks Kd As Ad W W", kTwoTriples, kTwoTriples, 13, "Ks Kd W As Ad W", 2, "Kh Ah"},
      {10, "Ks Kd As Ad W W", 0, kThreePairs, 12, "W W Ks Kd As Ad", 2, "Qh Qh"},
      {10, "As Ad 2s 2d W W", kTwoTriples, kTwoTriples, 1, "As Ad W 2s 2d W", 2, "Ah 2h"},
      {10, "As Ad 2s 2d W W", 0, kThreePairs, 1, "As Ad 2s 2d W W", 2, "3h 3h"},
  };
  for (const Case& c : cases) Check(c);
}

// From six cards up the substitutes are hearts of the bomb's rank, whereas bombs of four and five
// copy a natural card. A single card of another rank spoils the set, even with eight equal cards
// beside it.
TEST(GetCardType, BombsOfSixToTen) {
  const Case cases[] = {
      {7, "8s 8d 8c 8h 8s W", 0, kBomb6, 8, "8s 8d 8c 8h 8s W", 1, "8h"},
      {7, "Ts W Ts Td W Td", 0, kBomb6, 10, "Ts Td Ts Td W W", 2, "Th Th"},
      {7, "9s 9d 9c 9h 9s 9d 9c", 0, kBomb7, 9, "9s 9d 9c 9h 9s 9d 9c", 0, ""},
      {7, "9s 9d 9c 9h 9s 9d W W", 0, kBomb8, 9, "9s 9d 9c 9h 9s 9d W W", 2, "9h 9h"},
      {7, "As Ad Ac Ah As Ad Ac Ah W", 0, kBomb9, 14, "As Ad Ac Ah As Ad Ac Ah W", 1, "Ah"},
      {7, "7s 7d 7c 7s 7d 7c 7d 7c W W", 0, kBomb10, 7, "7s 7d 7c 7s 7d 7c 7d 7c W W", 2, "7h 7h"},
      {7, "9s 9d 9c 9h 9s 9d W Ts", 0, kNotASet, 0, "", 1, ""},
      {7, "9s 9d 9c 9h 9s 9d 9c 9h Ts", 0, kNotASet, 0, "", 0, ""},
  };
  for (const Case& c : cases) Check(c);
}

// Both substitutes are written here although the wild count is 0, so code that uses them must go
// by that count and not by whether an entry has changed. Check compares only as many entries as
// there are wild cards and would miss this.
TEST(GetCardType, BigBombsSetBothSubstitutesWithoutWildCards) {
  std::vector<CardCode> cards = Cards("9s 9d 9c 9h 9s 9d 9c");
  int16_t value = 0, wilds = 0;
  CardCode subs[2] = {0, 0};
  ASSERT_EQ(GetCardType(value, 7, cards.data(), wilds, subs, 7, 0), kBomb7);
  EXPECT_EQ(subs[0], MakeCard(9, kSuitHearts));
  EXPECT_EQ(subs[1], MakeCard(9, kSuitHearts));
}

TEST(GetCardType, CopiedSubstituteKeepsTheNaturalCard) {
  // The substitute of a pair is the natural card itself, id included.
  std::vector<CardCode> cards = {MakeCard(7, kSuitHearts, 1, 40), MakeCard(9, kSuitSpades, 0, 77)};
  int16_t value = 0, wilds = 0;
  CardCode subs[2] = {0, 0};
  ASSERT_EQ(GetCardType(value, 2, cards.data(), wilds, subs, 7, 0), kPair);
  EXPECT_EQ(subs[0], MakeCard(9, kSuitSpades, 0, 77));
  // The wild card has moved from the front to the end with its own flag and id intact. The card it
  // plays as is reported only in the substitute, not written into the array.
  EXPECT_EQ(cards[1], MakeCard(7, kSuitHearts, 1, 40));
}

// Unlike refused input, a well-formed selection that makes no set still has its array reordered
// and its wild cards counted. The wild card changes places with 4d, which already leaves the
// naturals in rank order. The value and both substitutes keep what the caller put there.
TEST(GetCardType, NoSetLeavesWildCardsLastAndNaturalsSorted) {
  std::vector<CardCode> cards = Cards("W 9s Ks 4d", 7);
  int16_t value = 33, wilds = 0;
  CardCode subs[2] = {11, 22};
  EXPECT_EQ(GetCardType(value, 4, cards.data(), wilds, subs, 7, 0), kNotASet);
  EXPECT_EQ(CardNames(cards.data(), 4), "4d 9s Ks 7h");
  EXPECT_EQ(wilds, 1);
  EXPECT_EQ(value, 33);
  EXPECT_EQ(subs[0], 11);
  EXPECT_EQ(subs[1], 22);
}

TEST(GetCardType, BadInputWritesNothing) {
  // A club of the level rank, so it is natural and not wild. Without the odd card or the bad
  // count, these guards would be ordinary cards.
  const CardCode kGuard = MakeCard(5, kSuitClubs, 0, 99);
  struct Bad {
    const char* what;
    int n;
    CardCode odd;  // replaces card 0 when not 0
  } cases[] = {
      {"no cards", 0, 0},
      {"eleven cards", 11, 0},
      {"negative count", -3, 0},
      {"rank 1", 2, MakeCard(1, kSuitSpades)},
      {"rank 17", 2, MakeCard(17, 0)},
      {"joker with a suit", 2, MakeCard(kRankSmallJoker, kSuitHearts)},
      {"two suit bits", 2, MakeCard(9, 3)},
      {"no suit", 2, MakeCard(9, 0)},
  };
  for (const Bad& b : cases) {
    SCOPED_TRACE(b.what);
    // Sixteen entries keep the claimed count of eleven inside the array, so the whole array can be
    // compared afterwards.
    std::vector<CardCode> cards(16, kGuard);
    if (b.odd) cards[0] = b.odd;
    std::vector<CardCode> before = cards;
    int16_t value = 33, wilds = 5;
    CardCode subs[2] = {11, 22};
    EXPECT_EQ(GetCardType(value, b.n, cards.data(), wilds, subs, 5, 0), kNotASet);
    EXPECT_EQ(cards, before);
    EXPECT_EQ(value, 33);
    // The wild count is the one output reset on refusal; the 5 set before the call must be gone.
    EXPECT_EQ(wilds, 0);
    EXPECT_EQ(subs[0], 11);
    EXPECT_EQ(subs[1], 22);
  }
  int16_t value = 33, wilds = 5;
  CardCode subs[2] = {11, 22};
  EXPECT_EQ(GetCardType(value, 3, nullptr, wilds, subs, 5, 0), kNotASet);
  // The cards are a legal pair, so only the missing substitute array can cause the refusal.
  std::vector<CardCode> cards = Cards("5s 5d");
  EXPECT_EQ(GetCardType(value, 2, cards.data(), wilds, nullptr, 5, 0), kNotASet);
  EXPECT_EQ(value, 33);
}

// The value of a play as the beat test reads it back from the canonical order.
bool ReadsBackItsValue(PlayType type, int16_t value, const std::vector<CardCode>& order,
                       int level) {
  std::vector<CardCode> table;
  // Drops flag and id, leaving the short codes in which a table play is kept.
  for (CardCode c : order) table.push_back(MakeCard(CardRank(c), CardSuit(c)));
  int n = static_cast<int>(table.size());
  if (CanBeat(type, value, table.data(), n, type, level)) return false;  // never beats itself
  bool isRun =
      type == kTwoTriples || type == kThreePairs || type == kStraight || type == kStraightFlush;
  // For a run the two calls pin the value exactly: the value itself must not beat the table, but
  // one more must. This doesn't work for the other types, which compare in set order: at level 7,
  // a value of 8 is lower than 7.
  return !isRun || CanBeat(type, static_cast<int16_t>(value + 1), table.data(), n, type, level);
}

TEST(GetCardType, RandomSelectionsKeepTheInvariants) {
  std::vector<CardCode> deck;
  for (int pack = 0; pack < 2; ++pack) {
    for (int rank = 2; rank <= 14; ++rank) {
      for (int suit : {kSuitDiamonds, kSuitClubs, kSuitHearts, kSuitSpades}) {
        // The running id gives each of the 108 cards its own code, so a card that is lost or
        // doubled during sorting can't hide behind its twin from the other pack.
        deck.push_back(MakeCard(rank, suit, pack, static_cast<int>(deck.size())));
      }
    }
    deck.push_back(MakeCard(kRankSmallJoker, 0, pack, static_cast<int>(deck.size())));
    deck.push_back(MakeCard(kRankBigJoker, 0, pack, static_cast<int>(deck.size())));
  }
  // The fixed seed repeats the same draws on each run. The way std::shuffle uses them is left to
  // the standard library, so the exact selections may differ between platforms.
  std::mt19937 rng(20240611);
  int legal = 0;
  for (int round = 0; round < 40000; ++round) {
    int level = 2 + static_cast<int>(rng() % 13);
    int n = 1 + static_cast<int>(rng() % 10);
    // Draw from a few neighbouring ranks, the level and the jokers, so many selections are sets.
    int low = 2 + static_cast<int>(rng() % 12);
    std::vector<CardCode> pool;
    for (CardCode c : deck) {
      int r = CardRank(c);
      if ((r >= low && r < low + 3) || r == 14 || r == level || r >= kRankSmallJoker) {
        pool.push_back(c);
      }
    }
    std::shuffle(pool.begin(), pool.end(), rng);
    // The pool is big enough for any count up to 10. At its smallest, with low 13 and level 13 or
    // 14, it holds eight kings, eight aces and four jokers.
    std::vector<CardCode> input(pool.begin(), pool.begin() + n);
    PlayType last = static_cast<PlayType>(rng() % 17);

    std::vector<CardCode> cards(input);
    // The fill is a bare 16, which is not the code of any card in the deck, so a write or swap
    // past the end of the selection is noticed.
    cards.resize(n + 2, kRankBigJoker);  // guard entries behind the selection
    int16_t value = -1, wilds = -1;
    // A substitute that stays at -1 has a rank outside 2 to 14 and fails the range check below.
    CardCode subs[2] = {-1, -1};
    PlayType type = GetCardType(value, n, cards.data(), wilds, subs, level, last);
    SCOPED_TRACE(testing::Message() << "level " << level << ": " << CardNames(input.data(), n));

    int wildCount = static_cast<int>(
        std::count_if(input.begin(), input.end(), [&](CardCode c) { return IsWild(c, level); }));
    ASSERT_EQ(wilds, wildCount);
    ASSERT_EQ(cards[n], kRankBigJoker);
    ASSERT_EQ(cards[n + 1], kRankBigJoker);
    std::vector<CardCode> order(cards.begin(), cards.begin() + n);
    ASSERT_TRUE(std::is_permutation(order.begin(), order.end(), input.begin()));
    if (type == kNotASet) continue;
    ++legal;
    for (int j = 0; j < wilds; ++j) {
      int r = CardRank(subs[j]);
      ASSERT_TRUE(r >= 2 && r <= 14) << "a wild card plays as a card from 2 to A";
    }
    ASSERT_TRUE(ReadsBackItsValue(type, value, order, level))
        << "type " << type << " value " << value;

    // Neither type nor value depends on the order the cards came in.
    std::vector<CardCode> again(input);
    // For four cards a b c d this gives b a d c. Only type and value are compared afterwards,
    // because the order of equal ranks and the copied substitutes may follow the input.
    std::reverse(again.begin(), again.end());
    std::rotate(again.begin(), again.begin() + n / 2, again.end());
    int16_t value2 = -1, wilds2 = -1;
    CardCode subs2[2] = {0, 0};
    ASSERT_EQ(GetCardType(value2, n, again.data(), wilds2, subs2, level, last), type);
    ASSERT_EQ(value2, value);
  }
  // Guards the test itself: if few draws were legal, most checks above would be skipped and the
  // test would pass without showing much.
  EXPECT_GT(legal, 4000);
}

}  // namespace
}  // namespace cards
