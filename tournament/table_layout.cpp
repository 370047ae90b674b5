#include "tournament/table_layout.h"

#include "table/match_bar.h"

namespace tournament {

void ShowMainFormByMatchType(table::MainForm& form, platform::Control& Pic_prize) {
  Pic_prize.SetVisible(true);
  table::MatchBar(form).Hide();
  for (int seat = 0; seat < cards::kSeatCount; ++seat) {
    for (auto* labels : {&form.lbl_score, &form.lbl_sort}) {
      if (platform::Label* label = labels->Find(seat)) label->SetVisible(false);
    }
    for (auto* labels : {&form.Cash, &form.Level}) {
      if (platform::Label* label = labels->Find(seat)) label->SetVisible(true);
    }
  }
  table::MatchBar(form).HideClock();
}

void FormMatchInfoBar::SetMatchInfoCaption(int index, const std::string& text) {
  table::MatchBar(form_).SetInfo(index, text);
}

}  // namespace tournament
