#pragma once
// imgCardMove: the card that flies from the deck to each seat during the deal.
#include "table/main_form.h"

namespace table {

class FlyingCard {
 public:
  explicit FlyingCard(MainForm& form) : f_(form) {}

  // Moved to left, top and shown.
  void Launch(double left, double top);
  void Hide();
  double Left() const { return f_.imgCardMove.Left(); }
  double Top() const { return f_.imgCardMove.Top(); }
  void SetLeft(double left) { f_.imgCardMove.SetLeft(left); }
  void SetTop(double top) { f_.imgCardMove.SetTop(top); }

 private:
  MainForm& f_;
};

}  // namespace table
