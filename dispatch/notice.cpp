// Notices, command 88: the stop signal (kind 1), a notice shown at once (2) or kept for the next
// player-left record (3), and the settlement of a hand a player escaped from (4). Other kinds
// change nothing.
#include "dispatch/notice_rules.h"
#include "dispatch/routes.h"
#include "economy/gold.h"
#include "table/seat_panel.h"
#include "uikit/number_text.h"

namespace dispatch {
namespace {

// Every seat's gold and the session totals take the settlement; the board shows it as a hand.
void SettleEscape(Context& c, const Notice& n) {
  State& state = c.states.dispatch;
  const EscapeSettlement s = DecideEscapeSettlement(n, c.states.cards.custom[0].seat, state.Detail);
  for (int r = 0; r < 4; ++r) {
    if (!s.settled[r]) continue;
    state.Detail[r].gold = s.gold[r];
    table::SeatPanel(c.form, r).SetCash(economy::GoldCaption(s.gold[r]));
  }
  hand::ScoreWindows& w = c.scoreWindows;
  // The amounts join the session's totals and the settlement counts as a hand.
  const int16_t handNo = c.states.hand.HandSettled(s.amount);
  const std::array<double, 4>& totals = c.states.hand.sessionScore;
  std::array<std::string, 4> grade, total;
  for (int i = 0; i < 4; ++i) {
    platform::ListBox& upper = w.Score().State[i];
    platform::ListBox& lower = w.Score().State[i + 4];
    upper.Clear();
    lower.Clear();
    upper.SetForeColor(s.upperColour[i]);
    for (const std::string& row : s.upper[i]) upper.AddItem(row);
    for (const std::string& row : s.lower[i]) lower.AddItem(row);
    grade[i] = uikit::NumberText(s.amount[i]);
    total[i] = uikit::NumberText(totals[i]);
  }
  w.AddHistoryRow(handNo, grade, total);
  w.ShowBoardHeads();
  w.CentreScore();
  w.Score().Show();
  w.SaveHandRecord(handNo);
}

}  // namespace

void OnNotice(Context& c, const Record& m) {
  const std::optional<Notice> n = ReadNotice(m);
  if (!n) return;
  State& state = c.states.dispatch;
  switch (n->kind) {
    case kNoticeStop:
      c.game.StopNotice();
      state.g_bTimeLimit = true;
      if (c.states.hand.InGame) state.stopCountdown = true;
      break;
    case kNoticeText:
      social::WriteLogAndTicker(c.log, n->text, social::NoticeRules(c.form.TableScale().x));
      break;
    case kNoticeEscape:
      SettleEscape(c, *n);
      break;
    case kNoticeDeferred:
      if (!n->text.empty()) {
        state.pendingNotice = n->text;
        state.pendingNoticeOn = 1;
      }
      break;
    default:
      break;
  }
}

}  // namespace dispatch
