#pragma once
// The wealth multiplier on the table: the badge Imgwealth and its caption lbwealth.
#include <string>

#include "cards/state.h"

namespace table {

class MainForm;

class WealthDisplay {
 public:
  explicit WealthDisplay(MainForm& form) : f_(form) {}

  void SetCaption(const std::string& text);
  void SetShown(bool shown);  // caption and badge
  // Caption "0", hidden, and the seats' wealth forgotten.
  void Reset(cards::State& cards);

 private:
  MainForm& f_;
};

}  // namespace table
