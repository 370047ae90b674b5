#include "hand/result_display.h"

#include "cards/seat_hands.h"
#include "table/chat_bar.h"
#include "table/deal_animation.h"
#include "table/finishing_marks.h"
#include "table/own_hand.h"
#include "table/seat_panel.h"

namespace hand {

ResultDisplay::ResultDisplay(HandServices s, HandFlow& flow, ScoreWindows& windows)
    : s_(s),
      flow_(flow),
      windows_(windows),
      hand_(s.states.hand),
      cards_(s.states.cards),
      table_(s.states.table),
      tableSteps_(s.states.tableSteps),
      dispatch_(s.states.dispatch),
      economy_(s.states.economy),
      form_(s.form) {}

void ResultDisplay::SuanFen(const std::array<session::Record, 4>& records) {
  ResultInputs in;
  in.ownSeatBit = cards_.custom[0].seat;
  in.handStartGold = dispatch_.handStartGold;
  in.scoreNames = economy_.score.names;
  in.wealthMultipleText = dispatch_.wealthMultipleText;
  in.isWealthMutiple = dispatch_.isWealthMutiple;
  in.winnerNote = dispatch_.winnerNote;
  in.noPercentLine = dispatch_.noPercentLine;
  in.sessionScore = hand_.sessionScore;
  ResultFigures f;
  for (int s = 0; s < 4; ++s) {
    f.score[s] = cards_.custom[s].score;
    f.gold[s] = dispatch_.Detail[s].gold;
    f.wins[s] = dispatch_.Detail[s].wins;
    f.losses[s] = dispatch_.Detail[s].losses;
  }
  const ResultBoard board = DecideResult(records, in, f);
  for (size_t s = 0; s < 4; ++s) {
    cards_.custom[s].score = f.score[s];
    dispatch_.Detail[s].gold = f.gold[s];
    dispatch_.Detail[s].wins = f.wins[s];
    dispatch_.Detail[s].losses = f.losses[s];
  }

  ClearTable(records);
  RevealHands(board);
  FillWindows(board);
  // The plug-in's lines are shown once.
  economy::PropScoreInfo& score = economy_.score;
  for (size_t s = 0; s < score.names.size(); ++s) {
    if (score.names[s].empty()) continue;
    score.values[s] = 0;
    score.names[s].clear();
    for (auto& row : score.texts) row.fill({});
  }

  if (!form_.Minimized()) {
    windows_.CentreScore();
    economy_.ScoreBoardWaits(s_.clock.TickMs());
  }
  ReadyNextHand();
}

void ResultDisplay::ClearTable(const std::array<session::Record, 4>& records) {
  for (int i = 0; i < 3; ++i) {
    table::DealAnimation(form_).HideSeatMarker(i + 1);
    table::SeatPanel(form_, i + 1).HideWarning();
  }
  // Every seat's cards leave the table but those of the seat that acted last.
  for (const session::Record& r : records) {
    const int s = cards::RelativeSeat(r[session::kSeatOffset], cards_.custom[0].seat);
    if (s != hand_.lastActedSeat) flow_.MoveToPreviousTrick(s);
  }
}

void ResultDisplay::RevealHands(const ResultBoard& board) {
  for (int s = 1; s < 4; ++s) {
    const std::vector<cards::CardCode>& held = board.revealed[s];
    const int n = static_cast<int>(held.size());
    cards::SeatRecord& seat = cards_.custom[static_cast<size_t>(s)];
    seat.sum = static_cast<int16_t>(n);
    if (n == 0 || (s == 2 && hand_.partnerCardsShown)) continue;
    for (size_t k = 0; k < held.size(); ++k) seat.cards[k].Value = held[k];
    cards::SortCard(cards_, form_.cardView, form_.CardLayout(), s, n, cards::kByValue);
  }
  if (hand_.lastActedSeat != 0) return;
  const int shown = std::min<int>(hand_.lastPlayCount, kTableCountEntry);
  for (int k = 0; k < shown; ++k) {
    table::OwnHand(form_).ToFront(hand_.tableCards[0][k]);
  }
}

void ResultDisplay::FillWindows(const ResultBoard& board) {
  ScoreForm& score = windows_.Score();
  for (int k = 0; k < 8; ++k) {
    platform::ListBox& list = score.State[k];
    for (const std::string& row : board.rows[k]) list.AddItem(row);
    list.SetForeColor(board.colour[k]);
  }
  if (board.anyPassedA) {
    for (int i = 0; i < 4; ++i) table::FinishingMarks(form_).Hide(i);
  }
  if (board.passedA) hand_.passedA = true;
  for (int s = 0; s < 4; ++s) {
    table::SeatPanel panel(form_, s);
    if (board.level[s]) {
      panel.SetLevel(*board.level[s]);
      panel.LevelToFront();
    }
    panel.SetCash(board.cash[s]);
  }

  windows_.AddHistoryRow(hand_.HandSettled(board.amount), board.grade, board.sunScore);
  windows_.ShowBoardHeads();
}

void ResultDisplay::ReadyNextHand() {
  session::State& st = s_.session;
  table::ChatBar bar(form_);
  bar.ClearSysmsg(0);
  bar.AddSysmsg(0, "请点击【继续】按钮继续游戏！");
  tableSteps_.FreeStartButton();
  tableSteps_.ReadyNotPressed();
  st.cd.NotReady();
  bar.ClearSysmsg(1);
  bar.AddSysmsg(1, "游戏将在15秒内开始");
  s_.economy.HideJadeTask();
  st.EndLeaveHold();
  windows_.SaveHandRecord(hand_.handNo);
  if (table_.propExitPending) {
    if (economy_.PropState > 0) s_.economy.ExitGameDll(0);
  } else {
    tableSteps_.PluginStaysAfterResult();
  }
  s_.economy.PropLabelToFront();
}

void HandFlow::ShowResult(const std::array<session::Record, 4>& records) {
  results_->SuanFen(records);
}

void HandFlow::ClearScoreLists() {
  for (int k = 0; k < 4; ++k) {
    s_.scoreWindows.Score().State[k].Clear();
    s_.scoreWindows.Score().State[k + 4].Clear();
  }
}

void HandFlow::ClearHandHistory(int seat) { s_.scoreWindows.ClearSeat(seat); }

}  // namespace hand
