/*
 * Shows, fills and clears the tournament labels on the table form; hiding also empties them, so a
 * later show starts blank until new text arrives.
 */
#include "table/match_bar.h"

#include "table/controls.h"

namespace table {

void MatchBar::Hide() {
  TableControls& ui = Ui(form_);
  ui.pic_matchinfo.SetVisible(false);
  for (int k = 0; k < 3; ++k) {
    if (platform::Label* label = ui.lbl_matchinfo.Find(k)) {
      label->SetCaption("");
      label->SetVisible(false);
    }
  }
}

// Changes the caption only: a label that Hide took down stays hidden.
void MatchBar::SetInfo(int index, const std::string& text) {
  if (platform::Label* label = Ui(form_).lbl_matchinfo.Find(index)) label->SetCaption(text);
}

void MatchBar::ShowClock() { Ui(form_).lbl_matchtime.SetVisible(true); }

void MatchBar::HideClock() {
  platform::Label& clock = Ui(form_).lbl_matchtime;
  clock.SetCaption("");
  clock.SetVisible(false);
}

}  // namespace table
