// The test server's rules between hands: the deal, levels, tribute and the hand results.
#include "tools/server/rules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cards/notation.h"

namespace server {
namespace {

Places P(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  Places p{};
  EXPECT_TRUE(PlacesFromOrder({a, b, c, d}, p));
  return p;
}

TEST(Deck, TwoPacksOfDistinctIdsAndAReproducibleDeal) {
  const std::vector<CardCode> deck = NewDeck();
  ASSERT_EQ(deck.size(), 108u);
  std::set<int> ids;
  std::map<int, int> copies;
  for (CardCode c : deck) {
    EXPECT_TRUE(cards::IsDeckCard(c));
    ids.insert(cards::CardId(c));
    ++copies[cards::ShortCard(c)];
  }
  EXPECT_EQ(ids.size(), 108u);
  EXPECT_EQ(copies.size(), 54u);
  for (const auto& [card, n] : copies) EXPECT_EQ(n, 2) << card;

  std::mt19937 a(7), b(7), c(8);
  Hands ha, hb, hc;
  ASSERT_TRUE(DealHands(a, 0, {}, ha));
  ASSERT_TRUE(DealHands(b, 0, {}, hb));
  ASSERT_TRUE(DealHands(c, 0, {}, hc));
  EXPECT_EQ(ha, hb);
  EXPECT_NE(ha, hc);
  std::set<int> dealt;
  for (const auto& hand : ha) {
    EXPECT_EQ(hand.size(), 27u);
    for (CardCode card : hand) dealt.insert(cards::CardId(card));
  }
  EXPECT_EQ(dealt.size(), 108u);
}

TEST(Deck, FixedCardsComeFirstAndAThirdCopyFails) {
  std::mt19937 rng(3);
  Hands h;
  ASSERT_TRUE(DealHands(rng, 2, cards::Cards("BJ BJ 7d"), h));
  EXPECT_EQ(cards::CardNames(h[2].data(), 3), "BJ BJ 7d");
  EXPECT_NE(cards::CardId(h[2][0]), cards::CardId(h[2][1]));
  for (int s : {0, 1, 3}) {
    for (CardCode c : h[s]) EXPECT_NE(cards::CardRank(c), cards::kRankBigJoker);
  }
  EXPECT_FALSE(DealHands(rng, 2, cards::Cards("BJ BJ BJ"), h));
  EXPECT_FALSE(DealHands(rng, 2, std::vector<CardCode>(28, cards::MakeCard(3, 1)), h));
}

TEST(DecideLevels, StepsByThePartnersPlaceAndPassingA) {
  struct Case {
    Places places;
    int winnersLevel;
    bool atWinnersLevel;
    int team, steps;
    bool passedA, doubleDown;
  };
  const Case cases[] = {
      {P(1, 4, 2, 8), 5, true, 0, 3, false, true},    // partner second: three levels, double down
      {P(2, 1, 8, 4), 5, false, 1, 2, false, false},  // partner third: two
      {P(8, 1, 4, 2), 5, true, 1, 1, false, false},   // partner last: one
      {P(1, 2, 4, 8), 14, true, 0, 2, true, false},   // at their own A, partner not last
      {P(1, 2, 8, 4), 14, true, 0, 1, false, false},  // partner last: A is not passed
      {P(1, 4, 2, 8), 14, false, 0, 3, false, true},  // A, but the others' level was played
  };
  for (const Case& c : cases) {
    const LevelOutcome o = DecideLevels(c.places, c.winnersLevel, c.atWinnersLevel);
    EXPECT_EQ(o.winnerTeam, c.team);
    EXPECT_EQ(o.steps, c.steps);
    EXPECT_EQ(o.passedA, c.passedA);
    EXPECT_EQ(o.doubleDown, c.doubleDown);
  }
}

// Hands in which the named seats hold the named cards; the rest plain.
Hands HandsWith(std::initializer_list<std::pair<int, const char*>> held) {
  Hands h;
  for (auto& hand : h) hand = cards::Cards("3d 4c 5h");
  for (const auto& [seat, text] : held) {
    for (CardCode c : cards::Cards(text)) h[seat].push_back(c);
  }
  return h;
}

TEST(PlanTribute, PayersReceiversAndResistance) {
  struct Case {
    Places last;
    Hands hands;
    std::vector<int> payers, receivers;
    uint8_t resist;
    std::vector<int> resisters;
  };
  const Case cases[] = {
      // Double down: third and fourth pay first and second.
      {P(1, 4, 2, 8), HandsWith({}), {1, 3}, {0, 2}, 0, {}},
      // First and third together: the last pays first.
      {P(2, 1, 8, 4), HandsWith({}), {2}, {1}, 0, {}},
      // First and last together: the losers' lower place, the third, pays.
      {P(8, 1, 4, 2), HandsWith({}), {2}, {3}, 0, {}},
      // The one payer holds both big jokers: one seat resists.
      {P(2, 1, 8, 4), HandsWith({{2, "BJ BJ"}}), {2}, {1}, 3, {2}},
      // Two payers with one each: two seats resist.
      {P(1, 4, 2, 8), HandsWith({{1, "BJ"}, {3, "BJ"}}), {1, 3}, {0, 2}, 4, {1, 3}},
      // Both payers' jokers, but one of the big ones sits elsewhere: no resistance.
      {P(1, 4, 2, 8), HandsWith({{1, "BJ SJ"}, {0, "BJ"}}), {1, 3}, {0, 2}, 0, {}},
  };
  for (const Case& c : cases) {
    const TributePlan plan = PlanTribute(c.last, c.hands);
    EXPECT_EQ(plan.payers, c.payers);
    EXPECT_EQ(plan.receivers, c.receivers);
    EXPECT_EQ(plan.resistKind, c.resist);
    EXPECT_EQ(plan.resisters, c.resisters);
  }
}

TEST(MatchPayers, TheHigherCardGoesToFirstPlace) {
  const Places last = P(1, 4, 2, 8);  // payers 1 and 3, first place 0
  const TributePlan plan = PlanTribute(last, HandsWith({}));
  const auto c = [](const char* t) { return cards::Cards(t, 5).front(); };
  struct Case {
    CardCode a, b;
    std::vector<int> receivers;
  };
  const Case cases[] = {
      {c("Ks"), c("Ad"), {2, 0}},
      {c("SJ"), c("Ad"), {0, 2}},
      {c("5s"), c("Ad"), {0, 2}},  // the level 5 outranks the A
      {c("Qs"), c("Qd"), {0, 2}},  // equal: seat 1, next after first place, pays first place
  };
  for (const Case& k : cases) EXPECT_EQ(MatchPayers(plan, {k.a, k.b}, last, 5), k.receivers);
  EXPECT_EQ(MatchPayers(PlanTribute(P(2, 1, 8, 4), HandsWith({})), {c("3d")}, P(2, 1, 8, 4), 5),
            std::vector<int>{1});
}

TEST(SettleHand, LevelsStreaksGoldAndTheFourRecords) {
  TableScore score;
  score.levels = {4, 9};
  score.gold = {1000, 50, 1000, 1000};
  score.firstStreak = {1, 0, 0, 0};
  score.lastStreak = {0, 2, 0, 0};
  Hands rest;
  rest[1] = cards::Cards("3d 4d");
  rest[3] = cards::Cards("BJ");
  const auto r = SettleHand(score, P(1, 4, 8, 2), rest, 1, 100);
  EXPECT_EQ(score.levels, (std::array<int, 2>{7, 9}));  // double down: three levels
  EXPECT_EQ(score.firstStreak, (std::array<int, 4>{2, 0, 0, 0}));
  EXPECT_EQ(score.lastStreak, (std::array<int, 4>{0, 3, 0, 0}));
  EXPECT_EQ(score.gold, (std::array<double, 4>{1300, 0, 1300, 700}));

  const hand::HandResult& won = r[0];
  EXPECT_EQ(won.seatBit, 1);
  EXPECT_EQ(won.outcome, hand::kOutcomeWon);
  EXPECT_EQ(won.place, 1);
  EXPECT_EQ(won.streakKind, 1);
  EXPECT_EQ(won.streakLength, 2);
  EXPECT_EQ(won.levelChange, 1);
  EXPECT_EQ(won.levelSteps, 3);
  EXPECT_EQ(won.subtotal, 300u);
  EXPECT_EQ(won.finalChange, 300u);
  EXPECT_EQ(won.seatLevel, 2);
  EXPECT_EQ(won.baseStake, 100);
  const hand::HandResult& poor = r[1];  // last, with 50 gold: loses 50
  EXPECT_EQ(poor.outcome, hand::kOutcomeLost);
  EXPECT_EQ(poor.place, 4);
  EXPECT_EQ(poor.streakKind, 2);
  EXPECT_EQ(poor.streakLength, 3);
  EXPECT_EQ(poor.levelChange, 0);
  EXPECT_EQ(poor.doubleDown, 1);
  EXPECT_EQ(poor.finalChange, 50u);
  EXPECT_EQ(poor.cardCount, 2);
  EXPECT_EQ(poor.cards, rest[1]);
  EXPECT_EQ(r[3].cards, rest[3]);
  EXPECT_EQ(r[3].streakKind, 0);

  // Passing A starts a new game at level 2.
  score.levels = {14, 9};
  const auto a = SettleHand(score, P(1, 2, 4, 8), Hands{}, 0, 100);
  EXPECT_EQ(a[0].passedA, 1);
  EXPECT_EQ(a[2].passedA, 1);
  EXPECT_EQ(a[1].passedA, 0);
  EXPECT_EQ(score.levels, (std::array<int, 2>{2, 2}));
}

}  // namespace
}  // namespace server
