#pragma once
// The end of a hand in plain C++: the four result records gathered by seat, and what the result
// display writes from them into the score board, the history and the seat panels.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_code.h"
#include "hand/hand_records.h"
#include "hand/state.h"

namespace hand {

constexpr uint32_t kBlack = 0;
constexpr uint32_t kDarkRed = 0x000080;  // the lists of a seat that won

// "第一级" .. "第四十级"; nothing outside 1..40.
std::optional<std::string> SeatLevelCaption(int level);

// Adds a result record to the hand's gathering (resultMsg, Num_4). A record for a seat already
// gathered starts a new gathering. True when it is the fourth seat: the four records then stand
// in resultMsg in order of arrival, and the next record starts a new gathering.
bool GatherResult(State& hand, const session::Record& record, uint8_t ownSeatBit);
// Forgets a gathering begun (Num_4 = 0): the new-hand reset, and the interruptions that end the
// result.
void ForgetResults(State& hand);

// What the display reads besides the records.
struct ResultInputs {
  uint8_t ownSeatBit = 0;
  std::array<double, 4> handStartGold{};
  std::array<std::string, 4> scoreNames;  // the plug-in's extra lines by seat, "|" between
  std::string wealthMultipleText = "1";
  int32_t isWealthMutiple = 0;
  std::string winnerNote;
  int16_t noPercentLine = 0;
  std::array<double, 4> sessionScore{};  // the session's totals before the hand
};

// The figures the display keeps from hand to hand, by relative seat; it changes them.
struct ResultFigures {
  std::array<double, 4> score{};  // custom(s).score
  std::array<double, 4> gold{};  // Detail(s).gold, wins, losses
  std::array<int32_t, 4> wins{};
  std::array<int32_t, 4> losses{};
};

// What the display shows, by relative seat (lists 0..7 of the score board: s the upper, s + 4
// the lower list of seat s).
struct ResultBoard {
  std::array<std::vector<std::string>, 8> rows;     // added to Score.State(k)
  std::array<uint32_t, 8> colour{};                 // text colour of Score.State(k) afterwards
  std::array<std::string, 4> grade;                 // added to Hero.Grade(s)
  std::array<double, 4> amount{};                   // signed, what the session's totals take
  std::array<std::string, 4> sunScore;              // Hero.sunScore(s): the totals after it
  std::array<std::optional<std::string>, 4> level;  // Level(s), when the record names one
  std::array<std::string, 4> cash;                  // Cash(s)
  // Seats 1..3: the cards each still holds, at most 27, cards outside the deck left out.
  std::array<std::vector<cards::CardCode>, 4> revealed;
  bool anyPassedA = false;  // a seat's team played through A: the level badges go
  bool passedA = false;     // relative seat 1's did
};

// The display of four records in order of arrival.
ResultBoard DecideResult(const std::array<session::Record, 4>& records, const ResultInputs& in,
                         ResultFigures& figures);

}  // namespace hand
