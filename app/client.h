#pragma once
// The client object: one state struct per subsystem, the platform services and the windows.
// Nothing else holds state; every part is handed what it needs by reference.
#include <memory>
#include <string>

#include "app/login_dispatch.h"
#include "cards/state.h"
#include "platform/qt_clock.h"
#include "session/startup_client.h"
#include "table/auto_play_overlay.h"
#include "table/main_form.h"
#include "table/session_ports.h"
#include "table/state.h"
#include "uikit/pic_ids.h"
#include "uikit/window_snap_qt.h"

namespace app {

// Where the client's clock and local files come from; defaults for the real program.
struct ClientOptions {
  platform::Clock* clock = nullptr;  // the Qt clock when null
  std::string hallDir;               // the hall endpoints' folder
  std::string lockPath;              // the one-instance lock
};

struct Client {
  // The windows are created at once; a QApplication must exist.
  explicit Client(const ClientOptions& options = {});
  ~Client();

  // Start-up from the hall's command line; false when the program has been ended.
  bool Start(int argc, char** argv);

  platform::QtClock qtClock;
  platform::Clock& clock;
  cards::State cards;
  table::State table;
  uikit::PicIds picIds;

  std::unique_ptr<table::MainForm> mainForm;
  std::unique_ptr<table::AutoPlayOverlay> frmTuoGuan;
  uikit::MagneticWnd oMagneticWnd;
  std::unique_ptr<table::SessionPort> tablePort;
  std::unique_ptr<LoginDispatch> dispatch;
  // The session layer: the connection, the hall link, the flow and the exit dialogs.
  std::unique_ptr<session::ClientSession> session;
};

// Sizes the table window for a screen of that many pixels, fills the picture tables for its
// scale, lays out the seat panels, shows the window and lays out the card area: start-up's
// layout steps without a connection, for looking at the table.
void ShowTable(Client& client, int screenWidthPx, int screenHeightPx);

}  // namespace app
