#include "tournament/table_layout.h"

#include "table/match_bar.h"
#include "table/seat_panel.h"

namespace tournament {

void ShowMainFormByMatchType(table::MainForm& form, platform::Control& Pic_prize) {
  Pic_prize.SetVisible(true);
  table::MatchBar(form).Hide();
  for (int seat = 0; seat < cards::kSeatCount; ++seat)
    table::SeatPanel(form, seat).ShowCashAndLevel();
  table::MatchBar(form).HideClock();
}

void FormMatchInfoBar::SetMatchInfoCaption(int index, const std::string& text) {
  table::MatchBar(form_).SetInfo(index, text);
}

}  // namespace tournament
