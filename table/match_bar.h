#pragma once
// The tournament bar on the table: its three labels (0 the countdown, 1 and 2 numbers) and the
// tournament clock label.
#include <string>

#include "table/main_form.h"

namespace table {

class MatchBar {
 public:
  explicit MatchBar(MainForm& form) : form_(form) {}

  // The bar hidden, its labels emptied and hidden.
  void Hide();
  void SetInfo(int index, const std::string& text);
  void ShowClock();
  void HideClock();  // emptied and hidden

 private:
  MainForm& form_;
};

}  // namespace table
