#pragma once
// The notice over the own hand while the player may look at the dealt cards: its board, the
// seconds left and the frame around the hand.
#include "table/main_form.h"

namespace table {

class WatchCardsNotice {
 public:
  explicit WatchCardsNotice(MainForm& form) : form_(form) {}

  // Board, seconds and frame placed, shown and in front, in that order.
  void Show(int seconds);
  void SetSeconds(int seconds);
  void Hide();

 private:
  MainForm& form_;
};

}  // namespace table
