#pragma once
// The straight-flush button imgTongHuaShun: each press raises the next straight flush the own
// hand can form, wild cards included, cycling through all of them. It shares the hint table with
// the hint button, so each makes the other build its list again.
#include "table/hand_actions.h"
#include "table/main_form.h"

namespace table {

class StraightFlushButton {
 public:
  // Wires the button's click and move.
  StraightFlushButton(MainForm& form, CardHandlerServices services);
  StraightFlushButton(const StraightFlushButton&) = delete;
  StraightFlushButton& operator=(const StraightFlushButton&) = delete;

  void Click();
  void Hover();

 private:
  MainForm& f_;
  CardHandlerServices s_;
  State& t_;
};

}  // namespace table
