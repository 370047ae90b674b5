#pragma once
// The wealth multiplier on the table: the badge Imgwealth and its caption lbwealth, which shows
// the table's caption as dispatch::State keeps it.
#include "dispatch/state.h"

namespace table {

class MainForm;

class WealthDisplay {
 public:
  WealthDisplay(MainForm& form, const dispatch::State& dispatch) : f_(form), d_(dispatch) {}

  // lbwealth shows wealthCaption; its writers write it there first, where the deal reads it.
  void ShowCaption();
  void SetShown(bool shown);  // caption and badge

 private:
  MainForm& f_;
  const dispatch::State& d_;
};

}  // namespace table
