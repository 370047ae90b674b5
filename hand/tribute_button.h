#pragma once
// The tribute button imggong: its picture tells whether the one raised own card may be paid or
// returned, and a press gives that card (command 3) and takes it out of the own row.
#include "hand/hand_flow.h"
#include "table/hand_actions.h"

namespace hand {

class TributeButton : public table::TributeCheck {
 public:
  // Wires imggong's Click (the press) and MouseMove (nothing: the button has no hover picture).
  explicit TributeButton(HandServices s);
  TributeButton(const TributeButton&) = delete;
  TributeButton& operator=(const TributeButton&) = delete;

  // The pay or return picture, usable when exactly one own card is raised and the tribute rule
  // lets it go. The card clicks call it after every raise or lower while the button shows.
  void isCanGPai() override;
  // The press, also run by the right button on the table during the tribute and by the tribute
  // countdown when it runs out: gives the one raised card when the rule allows it.
  void Click();

 private:
  // The own slot of the one raised card when the rule lets it go now; -1 otherwise.
  int GivableSlot();

  HandServices s_;
  State& hand_;
  cards::State& cards_;
  table::State& table_;
  table::MainForm& form_;
};

}  // namespace hand
