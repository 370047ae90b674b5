#pragma once
// The client object: the platform services (injectable, so that a whole client runs on fakes),
// one state struct per subsystem and one module per subsystem, bound together in client.cpp.
// Nothing else holds state; every part is handed what it needs by reference.
#include <memory>
#include <string>

#include "app/stand_ins.h"
#include "cards/state.h"
#include "dispatch/dispatcher.h"
#include "dispatch/state.h"
#include "economy/state.h"
#include "hand/state.h"
#include "platform/hall_qt.h"
#include "platform/qt_clock.h"
#include "platform/socket_qt.h"
#include "platform/sound_qt.h"
#include "session/exit_dialog_forms.h"
#include "session/startup.h"
#include "session/startup_qt.h"
#include "session/state.h"
#include "social/chat.h"
#include "social/chat_port.h"
#include "social/state.h"
#include "table/auto_play_overlay.h"
#include "table/main_form.h"
#include "table/session_ports.h"
#include "table/state.h"
#include "tournament/state.h"
#include "uikit/pic_ids.h"
#include "uikit/window_snap_qt.h"

namespace app {

// The platform services and local files; what is left null or empty is the real one.
struct ClientOptions {
  platform::Clock* clock = nullptr;
  platform::Socket* socket = nullptr;
  platform::HallLink* hallLink = nullptr;
  session::Shell* shell = nullptr;
  platform::Sound* sound = nullptr;
  std::string hallDir;        // the hall endpoints' folder, for the real hall link
  std::string lockPath;       // the one-instance lock, for the real shell
  std::string programFolder;  // chat.ini, and the sound folders beside it; the program's own
};

// The real services, made only for what the options leave out.
struct RealPlatform {
  explicit RealPlatform(const ClientOptions& options);
  std::unique_ptr<platform::QtClock> clock;
  std::unique_ptr<platform::QtSocket> socket;
  std::unique_ptr<platform::QtHallLink> hallLink;
  std::unique_ptr<session::QtShell> shell;
  std::unique_ptr<platform::QtSound> sound;
};

struct Client {
  // The windows are created at once; a QApplication must exist.
  explicit Client(const ClientOptions& options = {});
  ~Client();

  // Start-up from the hall's command line; false when the program has been ended.
  bool Start(int argc, char** argv);

  // Platform.
  RealPlatform real;
  platform::Clock& clock;
  platform::Socket& socket;
  platform::HallLink& hallLink;
  session::Shell& shell;
  platform::Sound& sound;

  // States.
  cards::State cards;
  session::State session;
  uikit::PicIds picIds;
  table::State table;
  hand::State hand;
  social::State social;
  economy::State economy;
  tournament::State tournament;
  dispatch::State dispatch;

  // Modules, in link order.
  uikit::MagneticWnd oMagneticWnd;
  std::unique_ptr<table::MainForm> mainForm;
  std::unique_ptr<table::AutoPlayOverlay> frmTuoGuan;
  std::unique_ptr<TableStandIn<table::SessionPort>> tableCalls;
  HandStandIn handCalls;
  std::unique_ptr<social::Chat> chat;
  std::unique_ptr<SoundStandIn<social::ChatPort>> socialCalls;
  EconomyStandIn economyCalls;
  TournamentStandIn tournamentCalls;
  std::unique_ptr<dispatch::Dispatcher> dispatcher;
  // The session layer: the connection, the hall link, the flow; and the exit dialogs.
  std::unique_ptr<session::Flow> flow;
  std::unique_ptr<session::ExitDialogs> dialogs;

  session::States States();
};

// Sizes the table window for a screen of that many pixels, fills the picture tables for its
// scale, lays out the seat panels, shows the window and lays out the card area: start-up's
// layout steps without a connection, for looking at the table.
void ShowTable(Client& client, int screenWidthPx, int screenHeightPx);

}  // namespace app
