#pragma once
// What the tournament does on the table window: the start-up layout of the plain table and the
// tournament bar's labels.
#include "table/main_form.h"
#include "tournament/roster.h"

namespace tournament {

// The plain table: the prize-pool bar shown, the tournament bar and the seats' tournament score
// and rank hidden, the seats' gold and level shown, the tournament clock label emptied and
// hidden.
void ShowMainFormByMatchType(table::MainForm& form, platform::Control& Pic_prize);

// The tournament bar's labels on the table window.
class FormMatchInfoBar : public MatchInfoBar {
 public:
  explicit FormMatchInfoBar(table::MainForm& form) : form_(form) {}
  void SetMatchInfoCaption(int index, const std::string& text) override;

 private:
  table::MainForm& form_;
};

}  // namespace tournament
