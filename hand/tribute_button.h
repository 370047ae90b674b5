#pragma once
// The tribute button imggong: a press goes to the engine, which gives the one raised own card
// (command 3) when the rule allows it and takes it out of the own row.
#include "hand/game.h"
#include "table/main_form.h"

namespace hand {

class TributeButton {
 public:
  // Wires imggong's Click; the button has no hover picture.
  TributeButton(table::MainForm& form, Game& game);
  TributeButton(const TributeButton&) = delete;
  TributeButton& operator=(const TributeButton&) = delete;
};

}  // namespace hand
