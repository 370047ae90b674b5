/*
 * Each tribute click hands the engine the own cards raised at that moment, so form and game must
 * outlive the handler.
 */
#include "hand/tribute_button.h"

#include "table/tribute_display.h"

namespace hand {

TributeButton::TributeButton(table::MainForm& form, Game& game) {
  table::TributeDisplay(form).OnButtonClick(
      [&form, &game] { game.TributeButtonPressed(form.RaisedOwnCards()); });
}

}  // namespace hand
