#pragma once
// The table's rules between hands: places to levels, tribute and the four hand results.
// Seats are indices 0..3 (the seat bit's BitIndex); partners sit two apart, teams are 0 and 1.
#include <array>
#include <cstdint>
#include <vector>

#include "hand/hand_records.h"
#include "tools/server/deck.h"

namespace server {

constexpr int Partner(int seat) { return (seat + 2) % 4; }
constexpr int Team(int seat) { return seat % 2; }
constexpr uint8_t SeatBit(int seat) { return static_cast<uint8_t>(1 << seat); }
// Seat bit to index; -1 for anything but 1, 2, 4 or 8.
int SeatIndex(int bit);

// Finishing places by seat: 1 went out first .. 4 last.
using Places = std::array<int, 4>;
// Places from the seat bits in finishing order; false unless they are the four seats once each.
bool PlacesFromOrder(const std::array<uint8_t, 4>& order, Places& out);
int SeatWithPlace(const Places& p, int place);

// What a hand's places do to the winners' level.
struct LevelOutcome {
  int winnerTeam = 0;
  int steps = 0;            // the first's partner second: 3, third: 2, last: 1
  bool passedA = false;     // won at their own level A with the partner not last
  bool doubleDown = false;  // the losers finished third and fourth
};
LevelOutcome DecideLevels(const Places& p, int winnersLevel, bool playedAtWinnersLevel);

// The tribute the last hand's places ask of this hand's cards.
struct TributePlan {
  std::vector<int> payers;     // after a double down both losers, else the losers' lower place
  std::vector<int> receivers;  // first place, and second with two payers
  uint8_t resistKind = 0;      // 3 or 4 when the payers hold both big jokers, else 0
  std::vector<int> resisters;  // the seats that show them
};
TributePlan PlanTribute(const Places& last, const Hands& hands);

// Strength of a card for comparing tribute cards: rank, the level above the A, then the jokers.
int TributeStrength(CardCode c, int level);

// With two paid cards the higher goes to first place; on equal cards the payer who sits next
// after first place does. Returns the receiver of each payer, in the plan's payer order.
std::vector<int> MatchPayers(const TributePlan& plan, const std::vector<CardCode>& paid,
                             const Places& last, int level);

// What the table keeps from hand to hand.
struct TableScore {
  std::array<int, 2> levels{2, 2};   // by team
  std::array<int, 4> firstStreak{};  // hands in a row finished first, by seat
  std::array<int, 4> lastStreak{};
  std::array<int, 4> wins{};
  std::array<double, 4> gold{1000, 1000, 1000, 1000};
};

// Settles a hand: the level change, the streaks and the gold at the stake (the score is the
// stake times the level steps; a loser loses at most the gold he has), and the four result
// records with each seat's remaining cards.
std::array<hand::HandResult, 4> SettleHand(TableScore& score, const Places& p,
                                           const Hands& remaining, int levelTeam, int32_t stake);

}  // namespace server
