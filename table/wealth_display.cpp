#include "table/wealth_display.h"

#include "table/controls.h"
#include "table/main_form.h"

namespace table {

void WealthDisplay::SetCaption(const std::string& text) { Ui(f_).lbwealth.SetCaption(text); }

void WealthDisplay::SetShown(bool shown) {
  Ui(f_).lbwealth.SetVisible(shown);
  Ui(f_).Imgwealth.SetVisible(shown);
}

void WealthDisplay::Reset(cards::State& cards) {
  SetCaption("0");
  SetShown(false);
  cards.ForgetSeatWealth();
}

}  // namespace table
