#include "tournament/table_layout.h"

#include "table/seat_panel.h"

namespace tournament {

void ShowMainFormByMatchType(table::MainForm& form, platform::Control& Pic_prize) {
  Pic_prize.SetVisible(true);
  form.pic_matchinfo.SetVisible(false);
  for (int k = 0; k < 3; ++k) {
    if (platform::Label* label = form.lbl_matchinfo.Find(k)) {
      label->SetCaption("");
      label->SetVisible(false);
    }
  }
  for (int seat = 0; seat < cards::kSeatCount; ++seat)
    table::SeatPanel(form, seat).ShowCashAndLevel();
  form.lbl_matchtime.SetCaption("");
  form.lbl_matchtime.SetVisible(false);
}

void FormMatchInfoBar::SetMatchInfoCaption(int index, const std::string& text) {
  if (platform::Label* label = form_.lbl_matchinfo.Find(index)) label->SetCaption(text);
}

}  // namespace tournament
