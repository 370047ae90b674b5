#pragma once
// The timer that ends the three-second display of the previous trick.
#include "table/main_form.h"

namespace table {

class PreviousTrickTimer {
 public:
  explicit PreviousTrickTimer(MainForm& form) : form_(form) {}

  // Stopped without bringing the current trick back.
  void Stop();

 private:
  MainForm& form_;
};

}  // namespace table
