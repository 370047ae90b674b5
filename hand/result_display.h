#pragma once
// The end-of-hand result display of the four result records (command 9) the engine gathered:
// it closes the hand on the table (table cards cleared, the other hands turned up), fills the
// score board and the history, settles gold, wins and levels on the seat panels, saves the board
// to the hand records file and marks the board to be shown. Everything it shows comes from the
// records; nothing in them can end the program.
#include "hand/hand_flow.h"
#include "hand/result_board.h"
#include "hand/score_windows.h"

namespace hand {

class ResultDisplay {
 public:
  ResultDisplay(HandServices s, HandFlow& flow, ScoreWindows& windows);
  ResultDisplay(const ResultDisplay&) = delete;
  ResultDisplay& operator=(const ResultDisplay&) = delete;

  // The hand's four records, in the order they came.
  void SuanFen(const std::array<session::Record, 4>& records);

 private:
  void ClearTable(const std::array<session::Record, 4>& records);
  void RevealHands(const ResultBoard& board);
  void FillWindows(const ResultBoard& board);
  void ReadyNextHand();

  HandServices s_;
  HandFlow& flow_;
  ScoreWindows& windows_;
  State& hand_;
  cards::State& cards_;
  const table::State& table_;
  table::StateSteps tableSteps_;
  dispatch::State& dispatch_;
  economy::State& economy_;
  table::MainForm& form_;
};

}  // namespace hand
