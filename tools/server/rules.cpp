/*
 * Turns the finishing places of a hand into what follows from them: level steps, the next hand's
 * tribute, and the gold and result records. PlanTribute names who pays and who receives, and
 * MatchPayers pairs them once the cards are paid. SettleHand calls DecideLevels and is the one
 * function here that changes lasting state, the TableScore. Places are indexed by seat, and the
 * functions that take them rely on one seat holding place 1.
 */
#include "tools/server/rules.h"

#include <algorithm>

#include "hand/hand_records.h"

namespace server {

int SeatIndex(int bit) {
  switch (bit) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    case 8:
      return 3;
  }
  return -1;
}

// Zero marks a seat not yet placed, which is how a repeated seat is caught. The order 2, 1, 8, 4
// gives the places {2, 1, 4, 3}. On false, out may be partly filled.
bool PlacesFromOrder(const std::array<uint8_t, 4>& order, Places& out) {
  out.fill(0);
  for (int place = 1; place <= 4; ++place) {
    const int seat = SeatIndex(order[place - 1]);
    if (seat < 0 || out[seat] != 0) return false;
    out[seat] = place;
  }
  return true;
}

int SeatWithPlace(const Places& p, int place) {
  for (int s = 0; s < 4; ++s) {
    if (p[s] == place) return s;
  }
  return -1;
}

LevelOutcome DecideLevels(const Places& p, int winnersLevel, bool playedAtWinnersLevel) {
  LevelOutcome o;
  const int first = SeatWithPlace(p, 1);
  const int partnerPlace = p[Partner(first)];
  o.winnerTeam = Team(first);
  o.steps = partnerPlace == 2 ? 3 : partnerPlace == 3 ? 2 : 1;
  o.doubleDown = partnerPlace == 2;
  // Winning at A is not enough: the hand must have been played at the winners' level, and a
  // partner in fourth place blocks the pass.
  o.passedA = winnersLevel == 14 && playedAtWinnersLevel && partnerPlace != 4;
  return o;
}

TributePlan PlanTribute(const Places& last, const Hands& hands) {
  TributePlan plan;
  const int first = SeatWithPlace(last, 1);
  // With places {1, 3, 2, 4}, seats 1 and 3 pay and seats 0 and 2 receive.
  if (last[Partner(first)] == 2) {
    plan.payers = {SeatWithPlace(last, 3), SeatWithPlace(last, 4)};
    plan.receivers = {first, Partner(first)};
  } else {
    const int a = (first + 1) % 4, b = (first + 3) % 4;  // the losers sit beside first place
    // The larger place number is the worse finish, so that seat pays.
    plan.payers = {last[a] > last[b] ? a : b};
    plan.receivers = {first};
  }
  int bigJokers = 0;
  for (int payer : plan.payers) {
    const int held =
        static_cast<int>(std::count_if(hands[payer].begin(), hands[payer].end(), [](CardCode c) {
          return cards::CardRank(c) == cards::kRankBigJoker;
        }));
    if (held > 0) plan.resisters.push_back(payer);
    bigJokers += held;
  }
  // Both jokers in one payer's hand and one with each payer are different kinds of resistance. A
  // single joker resists nothing, so the list is emptied again.
  if (bigJokers == 2) {
    plan.resistKind =
        plan.resisters.size() == 1 ? hand::kTributeKindResistOne : hand::kTributeKindResistTwo;
  } else {
    plan.resisters.clear();
  }
  return plan;
}

// Jokers move up by one to leave 15 for the level card. At level 5 a five counts 15 and beats an
// ace at 14.
int TributeStrength(CardCode c, int level) {
  const int rank = cards::CardRank(c);
  if (rank >= cards::kRankSmallJoker) return rank + 1;
  return rank == level ? 15 : rank;
}

std::vector<int> MatchPayers(const TributePlan& plan, const std::vector<CardCode>& paid,
                             const Places& last, int level) {
  if (plan.payers.size() < 2) return {plan.receivers.at(0)};
  const int first = SeatWithPlace(last, 1);
  const int a = TributeStrength(paid[0], level), b = TributeStrength(paid[1], level);
  // With seat 0 first, payers {3, 1} and equal cards, seat 1 pays first place and the result is
  // {2, 0}.
  const bool firstGetsA = a != b ? a > b : plan.payers[0] == (first + 1) % 4;
  const int second = Partner(first);
  return firstGetsA ? std::vector<int>{first, second} : std::vector<int>{second, first};
}

std::array<hand::HandResult, 4> SettleHand(TableScore& score, const Places& p,
                                           const Hands& remaining, int levelTeam, int32_t stake) {
  const int first = SeatWithPlace(p, 1);
  // Must come before the level is raised below, because the pass is judged on the level the
  // winners held.
  const LevelOutcome o = DecideLevels(p, score.levels[Team(first)], levelTeam == Team(first));
  int& level = score.levels[o.winnerTeam];
  // Passing A starts both teams again at 2. Otherwise the level stops at 14, so a team at 13 that
  // earns 3 steps waits at A.
  if (o.passedA) {
    score.levels = {2, 2};
  } else {
    level = std::min(14, level + o.steps);
  }
  const double points = static_cast<double>(stake) * o.steps;
  std::array<hand::HandResult, 4> out{};
  for (int s = 0; s < 4; ++s) {
    hand::HandResult& r = out[s];
    const bool won = Team(s) == o.winnerTeam;
    score.firstStreak[s] = p[s] == 1 ? score.firstStreak[s] + 1 : 0;
    score.lastStreak[s] = p[s] == 4 ? score.lastStreak[s] + 1 : 0;
    r.seatBit = SeatBit(s);
    r.baseStake = stake;
    r.moneyUnit = 1;
    r.cardCount = static_cast<uint8_t>(remaining[s].size());
    r.cards = remaining[s];
    if (p[s] == 1) {
      r.streakKind = 1;
      r.streakLength = static_cast<uint8_t>(std::min(score.firstStreak[s], 255));
    } else if (p[s] == 4) {
      r.streakKind = 2;
      r.streakLength = static_cast<uint8_t>(std::min(score.lastStreak[s], 255));
    }
    if (won) {
      r.levelChange = 1;
      r.levelSteps = static_cast<uint8_t>(o.steps);
      r.passedA = o.passedA ? 1 : 0;
    }
    r.doubleDown = !won && o.doubleDown ? 1 : 0;
    r.outcome = won ? hand::kOutcomeWon : hand::kOutcomeLost;
    // At stake 100 and 3 steps, a loser with 120 gold loses 120 while each winner still gains 300;
    // subtotal keeps the 300 for both.
    const double change = won ? points : std::min(points, score.gold[s]);
    r.subtotal = static_cast<uint64_t>(points);
    r.finalChange = static_cast<uint64_t>(change);
    score.gold[s] += won ? change : -change;
    if (won) ++score.wins[s];
    // The win is already counted, so a seat's first win shows as 2.
    r.seatLevel = static_cast<uint8_t>(std::min(40, 1 + score.wins[s]));
    r.place = static_cast<uint8_t>(p[s]);
  }
  return out;
}

}  // namespace server
