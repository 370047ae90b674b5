/*
 * Checks which plays the hint searches offer for a dealt hand, and in what order. In the case
 * tables, Dealt turns a level and a hand into a State, RunSearch calls one of the three Prompt
 * functions on it, and HintRows turns the result into text that must match exactly. The State
 * carries the hand in through custom[0] and LevelCards[0], and the hints out through hintList and
 * hintCount, with rows numbered from 1. The follow and flush searches do not reset hintCount, so
 * ClearHints goes before them. The remaining tests look at raw card codes, the row limit and
 * refused input.
 */
#include "cards/hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hints/hand_fixture.h"
#include "tests/hints/hint_rows.h"

namespace cards {
namespace {

using testing::Dealt;
using testing::HintRows;

// Selects the Prompt function to run. Only kFollow reads the table play, so cases for the other
// two pass type 0 and an empty string.
enum Search { kLead, kFollow, kFlush };

struct HintCase {
  const char* what;
  // The level decides what W means: it is the heart of the level rank, so the same hand text deals
  // different cards at different levels.
  int level;
  const char* hand;
  Search search;
  PlayType tableType;
  const char* table;  // as recognised, in play order
  // Each row starts with the number of its play type, then names the cards in play order: 1 is a
  // single, 2 a pair, 3 a triple, 8 four of a kind, 10 a straight flush, 16 the four jokers. An
  // empty list means that the search must offer nothing.
  std::vector<std::string> rows;
};

// The table play reaches PromptFollow as ShortCard codes, not as the full codes of a dealt hand.
// The level is needed here too, because the text may contain W.
std::vector<CardCode> ShortForms(const char* table, int level) {
  std::vector<CardCode> cards;
  for (CardCode c : Cards(table, level)) cards.push_back(ShortCard(c));
  return cards;
}

// Clearing first makes row 1 the first hint of this search. The table text is read with the level
// stored in the State, so a W on the table is the same card as a W in the hand. The count passed
// on is the real size of the play; wrong counts are tried separately in
// BrokenTablePlayOrTableCount.
void RunSearch(State& s, Search search, PlayType type, const char* table) {
  ClearHints(s);
  if (search == kLead) PromptLead(s);
  if (search == kFlush) PromptStraightFlush(s);
  if (search == kFollow) {
    auto cards = ShortForms(table, s.LevelCards[0]);
    PromptFollow(s, type, static_cast<int>(cards.size()), cards);
  }
}

class HintCaseTest : public ::testing::TestWithParam<HintCase> {};

// Comparing whole vectors checks the number of rows, their order and the order of cards within
// each. A missing, extra or swapped row fails, and the case name is printed with it.
TEST_P(HintCaseTest, RowsInOrder) {
  const HintCase& c = GetParam();
  State s = Dealt(c.level, c.hand);
  RunSearch(s, c.search, c.tableType, c.table);
  EXPECT_EQ(HintRows(s), c.rows) << c.what;
}

// A lead walks the ranks upwards and offers each group whole, so the 3s come before the four 7s.
// Level cards rank above the A: at level 2, Ad comes before W 2s 2d. Jokers come last. With SJ and
// BJ in hand only SJ is offered, big jokers appear when there is no small one, and all four
// together make a single row of type 16. The prefix Lead must differ from those of the other
// tables below, because they share one fixture and gtest needs unique names.
INSTANTIATE_TEST_SUITE_P(
    Lead, HintCaseTest,
    ::testing::Values(
        HintCase{
            "pair then bomb", 10, "3s 3h 7d 7d 7c 7s", kLead, 0, "", {"2 3s 3h", "8 7s 7c 7d 7d"}},
        HintCase{"level group wild first", 5, "W W 5s", kLead, 0, "", {"3 W W 5s"}},
        HintCase{"only wild cards", 10, "W W", kLead, 0, "", {"2 W W"}},
        HintCase{"small joker only", 2, "BJ 4d SJ", kLead, 0, "", {"1 4d", "1 SJ"}},
        HintCase{"big jokers when no small", 2, "BJ 4d BJ", kLead, 0, "", {"1 4d", "2 BJ BJ"}},
        HintCase{"four jokers last", 2, "SJ BJ 9c SJ BJ", kLead, 0, "", {"1 9c", "16 SJ SJ BJ BJ"}},
        HintCase{"level after the A", 2, "2s Ad W 2d", kLead, 0, "", {"1 Ad", "3 W 2s 2d"}},
        HintCase{"groups of six and more",
                 3,
                 "9s 9s 9h 9h 9c 9d 9d Kc",
                 kLead,
                 0,
                 "",
                 {"12 9s 9s 9h 9h 9c 9d 9d", "1 Kc"}}));

// Against Kd at level 7, Ad, SJ and 7c win, while 2s and the equal kings do not. A group of four
// is not split for a pair: four 6s give only the bomb, though a wild card may still join one 6.
// The level group does give up three of its four. Duplicate rows are kept: against 3s, 5s W is
// expected twice. In a flush a level card has its natural rank, so at level 8 the row W 8d W Td Jd
// runs from 7 to J, with the wild cards as 7 and 9.
INSTANTIATE_TEST_SUITE_P(
    FollowSets, HintCaseTest,
    ::testing::Values(
        HintCase{"K single, level 7",
                 7,
                 "2s Ad 7c 7d Kh Ks SJ",
                 kFollow,
                 kSingle,
                 "Kd",
                 {"1 Ad", "1 SJ", "1 7c"}},
        HintCase{"single level card: one joker",
                 9,
                 "BJ SJ 3d 3c 3s 3h",
                 kFollow,
                 kSingle,
                 "9s",
                 {"1 SJ", "8 3s 3h 3c 3d"}},
        HintCase{"single wild card: big joker when no small",
                 9,
                 "BJ 3d",
                 kFollow,
                 kSingle,
                 "W",
                 {"1 BJ"}},
        HintCase{"A single against four jokers in hand",
                 2,
                 "SJ SJ BJ BJ 5d",
                 kFollow,
                 kSingle,
                 "As",
                 {"16 SJ SJ BJ BJ"}},
        HintCase{"A single: loose jokers, level card, split pair",
                 4,
                 "SJ BJ BJ 4d Ad",
                 kFollow,
                 kSingle,
                 "Ac",
                 {"1 SJ", "1 4d", "1 BJ"}},
        HintCase{"single: loose, pairs, triples",
                 2,
                 "9d Tc Ts Jc Js Jh Qd",
                 kFollow,
                 kSingle,
                 "8c",
                 {"1 9d", "1 Qd", "1 Ts", "1 Js"}},
        HintCase{"pair of 9s, level 5, one level card",
                 5,
                 "5s W 3d Kc",
                 kFollow,
                 kPair,
                 "9s 9d",
                 {"2 5s W", "2 Kc W"}},
        HintCase{"pair of 3s, level card twice",
                 5,
                 "5s W 9d",
                 kFollow,
                 kPair,
                 "3s 3d",
                 {"2 5s W", "2 5s W", "2 9d W"}},
        HintCase{"pair: pairs, triples, level, wild pairs",
                 8,
                 "Ts Td Jc Jd Js 8s 8d W W",
                 kFollow,
                 kPair,
                 "9c 9d",
                 {"2 Ts Td", "2 Js Jc", "2 8s 8d", "2 Ts W", "2 Js W", "2 W W", "8 8s 8d W W",
                  "8 Ts Td W W", "8 Js Jc Jd W", "10 W 8d W Td Jd", "10 8d W Td Jd W",
                  "10 W 8s W Ts Js", "10 8s W Ts Js W"}},
        HintCase{"pair of level cards: joker pair",
                 6,
                 "SJ SJ BJ BJ",
                 kFollow,
                 kPair,
                 "6s 6d",
                 {"16 SJ SJ BJ BJ"}},
        HintCase{"pair of level cards", 6, "BJ BJ 3c", kFollow, kPair, "6s 6d", {"2 BJ BJ"}},
        HintCase{
            "four 6s stay whole", 10, "6s 6h 6c 6d 9d", kFollow, kPair, "3s 3d", {"8 6s 6h 6c 6d"}},
        HintCase{"four 6s and a wild card",
                 10,
                 "6s 6h 6c 6d 9d W",
                 kFollow,
                 kPair,
                 "3s 3d",
                 {"2 6s W", "2 9d W", "8 6s 6h 6c 6d"}},
        HintCase{"triple: level one card two wilds",
                 10,
                 "Ts W W 4d",
                 kFollow,
                 kTriple,
                 "8s 8h 8c",
                 {"3 Ts W W"}},
        HintCase{"triple: groups of three, wild completions",
                 2,
                 "9s 9c 9d Jc Jd Qd W Ks Kh Kc Kd",
                 kFollow,
                 kTriple,
                 "8s 8h 8c",
                 {"3 9s 9c 9d", "3 Jc Jd W", "8 9s 9c 9d W", "8 Ks Kh Kc Kd", "10 9d W Jd Qd Kd"}},
        HintCase{"triple: the level group gives three of four",
                 4,
                 "4s 4s 4c 4d 9d",
                 kFollow,
                 kTriple,
                 "8s 8h 8c",
                 {"3 4s 4s 4c", "8 4s 4s 4c 4d"}},
        HintCase{"triple of level cards: shared steps only",
                 4,
                 "As Ah Ac 4c 4d 4s",
                 kFollow,
                 kTriple,
                 "4s 4d W",
                 {}},
        HintCase{"triple with pair of 8s",
                 2,
                 "Qs Qh Qc 4d 4c Ks Kh Kc",
                 kFollow,
                 kTripleWithPair,
                 "8s 8h 8c 9d 9c",
                 {"4 Qs Qh Qc 4c 4d", "4 Qs Qh Qc Ks Kh", "4 Ks Kh Kc 4c 4d", "4 Ks Kh Kc Qs Qh"}},
        HintCase{"triple with pair: wild completions and level triple",
                 6,
                 "Qs Qh 6s 6c 6d 3c W",
                 kFollow,
                 kTripleWithPair,
                 "8s 8h 8c 9d 9c",
                 {"4 Qs Qh W 6s 6c", "4 6s 6c 6d 3c W", "4 6s 6c 6d Qs Qh", "8 6s 6c 6d W"}},
        HintCase{
            "triple with pair: one card and both wild cards as the triple",
            6,
            "Ts W W Jc Jd 6s 3c 3d",
            kFollow,
            kTripleWithPair,
            "8s 8h 8c 9d 9c",
            {"4 Ts W W 3c 3d", "4 Ts W W Jc Jd", "4 Jc Jd W 3c 3d", "4 Jc Jd W 6s W",
             "4 Jc Jd W Ts W", "4 6s W W 3c 3d", "4 6s W W Jc Jd", "8 3c 3d W W", "8 Jc Jd W W"}}));

// The search slides a window of five ranks upwards, with the A usable at both ends, and fills gaps
// with wild cards. From 3h 5h 6h and two wild cards, the window 2 to 6 lacks 2 and 4, giving W 3h
// W 5h 6h; the window 3 to 7 lacks 4 and 7, giving 3h W 5h 6h W. The next, 4 to 8, lacks three
// ranks, which two wild cards cannot fill. The same limit rules out 3h with 7h. Diamonds are
// searched before spades, even when the spades were dealt first.
INSTANTIATE_TEST_SUITE_P(
    StraightFlushes, HintCaseTest,
    ::testing::Values(HintCase{"ace low first",
                               9,
                               "Ac 2c 3c 4c 5c 6c",
                               kFlush,
                               0,
                               "",
                               {"10 Ac 2c 3c 4c 5c", "10 2c 3c 4c 5c 6c"}},
                      HintCase{
                          "ten to ace", 9, "Ts Js Qs Ks As", kFlush, 0, "", {"10 Ts Js Qs Ks As"}},
                      HintCase{"two gaps, two wild cards",
                               9,
                               "W W 3h 5h 6h Kc",
                               kFlush,
                               0,
                               "",
                               {"10 W 3h W 5h 6h", "10 3h W 5h 6h W"}},
                      HintCase{"three gaps never", 9, "W W 3h Kc 7h", kFlush, 0, "", {}},
                      HintCase{"none", 9, "Ac 2d 3c 4c 5c", kFlush, 0, "", {}},
                      HintCase{"suits in order diamonds first",
                               2,
                               "5s 6s 7s 8s 9s 5d 6d 7d 8d 9d",
                               kFlush,
                               0,
                               "",
                               {"10 5d 6d 7d 8d 9d", "10 5s 6s 7s 8s 9s"}}));

// Bomb size beats rank: four kings lose to four level cards, but five 3s win. A straight flush
// ranks between five and six of a kind, so it is offered against five 8s and not against six. Runs
// are compared by position, with an opening A counted low: A to 5 is beaten by 2 to 6. A run
// ending in A is the highest, leaving only bombs. With 8s 9c Jd, both 7 to J and 8 to Q lack two
// ranks, so one wild card yields nothing and two yield both rows. Type 0 with no table cards still
// offers the four jokers.
INSTANTIATE_TEST_SUITE_P(
    FollowRunsAndBombs, HintCaseTest,
    ::testing::Values(HintCase{"bomb of four 9s",
                               2,
                               "Js Jh Jc Jd Ks Kh Kc W",
                               kFollow,
                               kBomb4,
                               "9s 9h 9c 9d",
                               {"8 Js Jh Jc Jd", "8 Ks Kh Kc W", "9 Js Jh Jc Jd W"}},
                      HintCase{"bomb of four level cards",
                               5,
                               "Ks Kh Kc Kd 3s 3h 3c 3d 3s",
                               kFollow,
                               kBomb4,
                               "5s 5c 5d 5s",
                               {"9 3s 3s 3h 3c 3d"}},
                      HintCase{"bomb of five: flushes before six",
                               2,
                               "9s 9h 9c 9d 9s 9c 3d 4d 5d 6d 7d",
                               kFollow,
                               kBomb5,
                               "8s 8h 8c 8d 8s",
                               {"9 9s 9s 9h 9c 9c", "10 3d 4d 5d 6d 7d", "11 9s 9s 9h 9c 9c 9d"}},
                      HintCase{"bomb of six: no flush",
                               2,
                               "9s 9h 9c 9d 9s 9c 9h 3d 4d 5d 6d 7d",
                               kFollow,
                               kBomb6,
                               "8s 8h 8c 8d 8s 8h",
                               {"11 9s 9s 9h 9h 9c 9c", "12 9s 9s 9h 9h 9c 9c 9d"}},
                      HintCase{"bomb of four: wild completions, level bomb",
                               7,
                               "Qs Qd 7s 7d 7c W W",
                               kFollow,
                               kBomb4,
                               "Ts Th Tc Td",
                               {"8 Qs Qd W W", "8 7s 7c 7d W", "9 7s 7c 7d W W"}},
                      HintCase{"straight ten to ace",
                               2,
                               "9d Tc Js Qd Kc Ah 3s 3c 3d 3h",
                               kFollow,
                               kStraight,
                               "Td Jc Qh Ks As",
                               {"8 3s 3h 3c 3d"}},
                      HintCase{"straight above ace low",
                               12,
                               "2s 3c 4d 5h 6s 7c Kd",
                               kFollow,
                               kStraight,
                               "Ad 2c 3h 4s 5d",
                               {"7 2s 3c 4d 5h 6s", "7 3c 4d 5h 6s 7c"}},
                      HintCase{"straight: two gaps need two wild cards",
                               12,
                               "8s 9c Jd W",
                               kFollow,
                               kStraight,
                               "3d 4c 5h 6s 7d",
                               {}},
                      HintCase{"straight: wild cards in the gaps",
                               12,
                               "8s 9c Jd W W",
                               kFollow,
                               kStraight,
                               "3d 4c 5h 6s 7d",
                               {"7 W 8s 9c W Jd", "7 8s 9c W Jd W"}},
                      HintCase{"straight flush of spades 5 to 9",
                               2,
                               "5h 6h 7h 8h 9h Td 6d 7d 8d 9d",
                               kFollow,
                               kStraightFlush,
                               "5s 6s 7s 8s 9s",
                               {"10 6d 7d 8d 9d Td"}},
                      HintCase{"straight flush: bigger bombs follow",
                               2,
                               "4c 4c 4d 4d 4s W W 9h Th Jh Qh Kh",
                               kFollow,
                               kStraightFlush,
                               "5s 6s 7s 8s 9s",
                               {"10 W W 9h Th Jh", "10 W 9h Th Jh Qh", "10 9h Th Jh Qh Kh",
                                "10 Th Jh Qh Kh W", "11 4s 4c 4c 4d 4d W"}},
                      HintCase{"two triples",
                               2,
                               "Qd Qd Qs Kd Kd Kc Ad Ac As",
                               kFollow,
                               kTwoTriples,
                               "Qs Qh Qc Ks Kh Kc",
                               {"5 Kc Kd Kd As Ac Ad"}},
                      HintCase{"two triples with a wild card",
                               2,
                               "5s 5c 6s 6h 6d 7c 7d W",
                               kFollow,
                               kTwoTriples,
                               "3s 3h 3c 4s 4h 4c",
                               {"5 5s 5c W 6s 6h 6d", "5 6s 6h 6d 7c 7d W", "8 6s 6h 6d W"}},
                      HintCase{"three pairs from a wild card open",
                               2,
                               "Qs Qd Ks Kd As Ad",
                               kFollow,
                               kThreePairs,
                               "W W Ks Kc As Ac",
                               {}},
                      HintCase{"three pairs",
                               2,
                               "5s 5d 6c 7s 7d 8s 8c",
                               kFollow,
                               kThreePairs,
                               "Ad Ac 2s 2c 3d 3h",
                               {}},
                      HintCase{"three pairs with a wild card",
                               2,
                               "5s 5d 6c 7s 7d 8s 8c W",
                               kFollow,
                               kThreePairs,
                               "Ad Ac 2s 2c 3d 3h",
                               {"6 5s 5d 6c W 7s 7d", "6 6c W 7s 7d 8s 8c"}},
                      HintCase{"unknown type: four jokers only",
                               2,
                               "SJ SJ BJ BJ 3d",
                               kFollow,
                               0,
                               "",
                               {"16 SJ SJ BJ BJ"}},
                      HintCase{"four jokers on the table",
                               2,
                               "SJ SJ BJ BJ 3d",
                               kFollow,
                               kFourJokers,
                               "SJ SJ BJ BJ",
                               {}}));

// Each group here would land elsewhere by plain rank: the 2s would end up below the 3. The wild
// card prints as 2h and leads the level cards, ahead of 2s, although spades come before hearts
// among ordinary cards.
TEST(HintSortKey, LevelAboveAceAndWildCardsFirst) {
  auto cards = Cards("Ad 2s W SJ 2d BJ 3c 2c", 2);
  SortPromptCards(cards.data(), static_cast<int>(cards.size()), 2);
  EXPECT_EQ(CardNames(cards.data(), static_cast<int>(cards.size())), "BJ SJ 2h 2s 2c 2d Ad 3c");
}

// Rows carry the physical cards: both copies of a card, and w0 and w1 told apart by id.
TEST(HintRows, NamePhysicalCardsById) {
  State s = Dealt(10, "7d 7d 3c");
  PromptLead(s);
  ASSERT_EQ(s.hintCount, 2);
  // Row 1 is the lone 3c, so the 7s are row 2. Their low 16 bits agree because it is the same card
  // twice; the full codes differ, which lets a caller select two separate cards.
  auto sevens = HintCards(s, 2);
  ASSERT_EQ(sevens.size(), 2u);
  EXPECT_NE(sevens[0], sevens[1]);
  EXPECT_EQ(sevens[0] & 0xFFFF, sevens[1] & 0xFFFF);

  State f = Dealt(9, "W W 3h 5h 6h Kc");
  ClearHints(f);
  PromptStraightFlush(f);
  ASSERT_EQ(f.hintCount, 2);
  // The rows read W 3h W 5h 6h and 3h W 5h 6h W. The first wild card is therefore at index 0 and
  // then 1, the second at index 2 and then 4. Both rows must use the two copies in the same order.
  auto first = HintCards(f, 1), second = HintCards(f, 2);
  EXPECT_EQ(first[0], second[1]);  // w0
  EXPECT_EQ(first[2], second[4]);  // w1
  EXPECT_NE(first[0], first[2]);
  // A wild card counts like any other card in the stored number, so three hearts and two wild
  // cards give 5.
  EXPECT_EQ(f.hintList[1][kHintCountColumn], 5);
  EXPECT_EQ(f.hintList[1][1], 0);
  EXPECT_EQ(f.hintList[1][8], 0);
}

// The expected card is found by sorting the same text separately. Comparing full codes works
// because Cards and Dealt number the copies alike.
TEST(HintRows, EqualCardsGiveTheFirstCopyOfTheSortedHand) {
  State s = Dealt(2, "7d 8d 9d Td Jd 7d");
  auto sorted = Cards("7d 8d 9d Td Jd 7d");
  SortPromptCards(sorted.data(), 6, 2);
  ClearHints(s);
  PromptStraightFlush(s);
  ASSERT_EQ(s.hintCount, 1);
  // Sorted downwards the hand is Jd Td 9d 8d 7d 7d, so index 4 is the first of the two 7s. The
  // flush row runs upwards, which puts that card at its index 0.
  EXPECT_EQ(HintCards(s, 1)[0], sorted[4]);
}

// A pair-rich hand against a triple with a pair fills the table: 29 rows, never a 30th.
TEST(HintCapacity, StopsAtTwentyNineRows) {
  // Five ranks hold a triple, and each can take its pair from the eight other ranks, so 40 rows
  // would be possible. Rows 1 to 8 use the 5s, 9 to 16 the 6s and 17 to 24 the 7s. Row 25 starts
  // the 8s with a pair of 5s, and row 29 reaches the tens, where the limit cuts in.
  State s = Dealt(2, "5s 5h 5c 6s 6h 6c 7s 7h 7c 8s 8h 8c 9s 9h 9c Ts Th Js Jh Qs Qh Ks Kh");
  ClearHints(s);
  auto table = ShortForms("3s 3h 3c 4d 4c", 2);
  PromptFollow(s, kTripleWithPair, 5, table);
  ASSERT_EQ(s.hintCount, kHintCapacity);
  EXPECT_EQ(testing::HintRowText(s, 1), "4 5s 5h 5c 6s 6h");
  EXPECT_EQ(testing::HintRowText(s, 8), "4 5s 5h 5c Ks Kh");
  EXPECT_EQ(testing::HintRowText(s, 29), "4 8s 8h 8c Ts Th");
  // Row 30 exists in the array, so a write past the limit would not crash. Checking its cells for
  // zero is what reveals one.
  for (int32_t cell : s.hintList[30]) EXPECT_EQ(cell, 0);

  // A straight-flush step that hits the limit inside the follow search ends it there.
  State f = Dealt(2, "3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac W W");
  ClearHints(f);
  auto single = ShortForms("Kh", 2);
  PromptFollow(f, kSingle, 1, single);
  EXPECT_EQ(f.hintCount, kHintCapacity);
  EXPECT_EQ(testing::HintRowText(f, 1), "1 Ac");
  EXPECT_EQ(testing::HintRowText(f, 13), "8 Ac Ad W W");
  EXPECT_EQ(testing::HintRowText(f, 14), "10 Ad W 3d 4d 5d");
  EXPECT_EQ(testing::HintRowText(f, 29), "10 6c 7c 8c 9c Tc");
}

// A bad hand is refused as a whole, not searched without its bad card. In the altered hands 3d and
// 5d remain valid, and 5d alone would beat the 3c on the table, so any partial search would show
// up as a row.
TEST(HintBadInput, RefusedHandsYieldNothing) {
  struct Case {
    const char* what;
    State state;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", Dealt(2, "")});
  // A full hand is 27 cards. This one is legal apart from its size, with no card more than twice,
  // so the count alone must cause the refusal.
  State big = Dealt(2,
                    "3d 3d 4d 4d 5d 5d 6d 6d 7d 7d 8d 8d 9d 9d Td Td Jd Jd Qd Qd Kd Kd Ad Ad "
                    "3c 3c 4c 4c");
  cases.push_back({"28 cards", big});
  // The vector stores copies, so this State can be altered again for the next case without
  // changing those already added.
  State bad = Dealt(2, "3d 4d 5d");
  bad.custom[0].cards[1].Value = MakeCard(1, kSuitClubs);
  cases.push_back({"rank 1", bad});
  bad.custom[0].cards[1].Value = MakeCard(kRankSmallJoker, kSuitSpades);
  cases.push_back({"suited joker", bad});
  // A suit is one of the bits 1, 2, 4 and 8. The value 3 sets two of them, so it names no single
  // suit.
  bad.custom[0].cards[1].Value = MakeCard(7, 3);
  cases.push_back({"two suit bits", bad});
  // Two decks hold each card twice, so a third 7d cannot be real. The other cards complete a flush
  // from 5 to 9, which would be offered if the duplicate were ignored.
  cases.push_back({"third copy", Dealt(2, "7d 7d 7d 5d 6d 8d 9d")});
  State level = Dealt(2, "3d 4d");
  level.LevelCards[0] = 15;
  cases.push_back({"level", level});
  State negative = Dealt(2, "3d 4d");
  negative.custom[0].sum = -3;
  cases.push_back({"negative count", negative});

  auto table = ShortForms("3c", 2);
  for (Case& c : cases) {
    PromptLead(c.state);
    EXPECT_EQ(c.state.hintCount, 0) << c.what;
    ClearHints(c.state);
    PromptFollow(c.state, kSingle, 1, table);
    EXPECT_EQ(c.state.hintCount, 0) << c.what;
    PromptStraightFlush(c.state);
    EXPECT_EQ(c.state.hintCount, 0) << c.what;
  }
}

TEST(HintBadInput, BrokenTablePlayOrTableCount) {
  // K, A, the level cards and the joker all beat a 9, so finding no rows must come from the bad
  // arguments and not from a weak hand.
  State s = Dealt(2, "Kd Ad W W SJ");
  auto one = ShortForms("9c", 2);
  ClearHints(s);
  PromptFollow(s, kSingle, 0, one);
  EXPECT_EQ(s.hintCount, 0);
  PromptFollow(s, kSingle, 2, one);  // more cards than given
  EXPECT_EQ(s.hintCount, 0);
  std::vector<CardCode> eleven(11, ShortCard(MakeCard(9, kSuitClubs)));
  PromptFollow(s, kBomb10, 11, eleven);
  EXPECT_EQ(s.hintCount, 0);

  // A garbage hint count is no row index: nothing is written.
  s.hintCount = -4;
  PromptStraightFlush(s);
  PromptFollow(s, kSingle, 1, one);
  EXPECT_EQ(s.hintCount, -4);
  s.hintCount = 29;
  PromptFollow(s, kSingle, 1, one);
  EXPECT_EQ(s.hintCount, 29);
  EXPECT_TRUE(HintCards(s, 0).empty());
  EXPECT_TRUE(HintCards(s, 30).empty());
}

}  // namespace
}  // namespace cards
