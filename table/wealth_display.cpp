#include "table/wealth_display.h"

#include "table/controls.h"
#include "table/main_form.h"

namespace table {

void WealthDisplay::ShowCaption() { Ui(f_).lbwealth.SetCaption(d_.wealthCaption); }

void WealthDisplay::SetShown(bool shown) {
  Ui(f_).lbwealth.SetVisible(shown);
  Ui(f_).Imgwealth.SetVisible(shown);
}

}  // namespace table
