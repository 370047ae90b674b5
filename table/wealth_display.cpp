#include "table/wealth_display.h"

#include "table/controls.h"
#include "table/main_form.h"

namespace table {

void WealthDisplay::ShowCaption() { Ui(f_).lbwealth.SetCaption(d_.wealthCaption); }

void WealthDisplay::SetShown(bool shown) {
  Ui(f_).lbwealth.SetVisible(shown);
  Ui(f_).Imgwealth.SetVisible(shown);
}

void WealthDisplay::Reset(cards::State& cards) {
  d_.wealthCaption.assign(1, '0');  // not = "0", which GCC 12 falsely warns of (-Wrestrict)
  ShowCaption();
  SetShown(false);
  cards.ForgetSeatWealth();
}

}  // namespace table
