#pragma once
// The client object: one state struct per subsystem, the platform services and the windows.
// Nothing else holds state; every part is handed what it needs by reference.
#include <memory>

#include "cards/state.h"
#include "platform/qt_clock.h"
#include "table/auto_play_overlay.h"
#include "table/main_form.h"
#include "table/state.h"
#include "uikit/pic_ids.h"

namespace app {

struct Client {
  // The windows are created at once; a QApplication must exist.
  Client();
  ~Client();

  cards::State cards;
  table::State table;
  uikit::PicIds picIds;
  platform::QtClock clock;

  std::unique_ptr<table::MainForm> mainForm;
  std::unique_ptr<table::AutoPlayOverlay> frmTuoGuan;
};

// Sizes the table window for a screen of that many pixels, fills the picture tables for its
// scale, lays out the seat panels, shows the window and lays out the card area.
void ShowTable(Client& client, int screenWidthPx, int screenHeightPx);

}  // namespace app
