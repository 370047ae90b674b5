#include "table/wealth_display.h"

#include "table/main_form.h"

namespace table {

void WealthDisplay::SetCaption(const std::string& text) { f_.lbwealth.SetCaption(text); }

std::string WealthDisplay::Caption() const { return f_.lbwealth.Caption(); }

void WealthDisplay::SetShown(bool shown) {
  f_.lbwealth.SetVisible(shown);
  f_.Imgwealth.SetVisible(shown);
}

}  // namespace table
