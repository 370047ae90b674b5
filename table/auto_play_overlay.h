#pragma once
// frmTuoGuan: the translucent panel that covers the own card row while auto-play is on. Its one
// button takes play back: it clears the auto-play flags, hides the panel and enables the own
// cards again. Nothing is sent to the server.
#include "cards/state.h"
#include "platform/forms.h"
#include "table/geometry.h"
#include "table/state.h"

namespace table {

class MainForm;

class AutoPlayOverlay : public platform::Form {
 public:
  AutoPlayOverlay(State& state, cards::State& cards, MainForm& mainForm);

  // Places the panel over the own row of the main window and shows it, owned by that window.
  void ShowOverTable();
  // The cancel button's action.
  void CancelAutoPlay();

  platform::Image imgTuoGuanCover;
  platform::Image imgCancelTuoGuan1;  // normal picture, shown at the start
  platform::Image imgCancelTuoGuan2;  // highlighted picture, the one that takes the click

 private:
  State& state_;
  cards::State& cards_;
  MainForm& mainForm_;
};

}  // namespace table
