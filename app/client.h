#pragma once
// The client object: the platform services (injectable, so that a whole client runs on fakes),
// the state structs of the subsystems that have one and one module per subsystem, bound together
// in client.cpp. Every part is handed what it needs by reference. What several parts read lives
// in the states; an object keeps only what it alone reads (its controls and timers, and a course
// it alone drives: the hand's phase and raised cards in hand::Game, the chest round in
// economy::PluginBridge, the program's end in flow::Flow).
#include <memory>
#include <string>

#include "cards/state.h"
#include "dispatch/dispatcher.h"
#include "dispatch/seats.h"
#include "dispatch/state.h"
#include "economy/economy.h"
#include "economy/state.h"
#include "flow/flow.h"
#include "flow/startup_qt.h"
#include "hand/game.h"
#include "hand/hand_flow.h"
#include "hand/score_windows.h"
#include "hand/state.h"
#include "hand/tribute_button.h"
#include "platform/hall_qt.h"
#include "platform/http_qt.h"
#include "platform/library.h"
#include "platform/qt_clock.h"
#include "platform/socket_qt.h"
#include "platform/sound_module.h"
#include "platform/url_opener_qt.h"
#include "session/state.h"
#include "social/chat.h"
#include "social/settings_window.h"
#include "social/side_windows.h"
#include "social/sounds.h"
#include "social/state.h"
#include "table/action_buttons.h"
#include "table/auto_play_overlay.h"
#include "table/button_row.h"
#include "table/card_selection.h"
#include "table/exit_dialogs.h"
#include "table/flush_button.h"
#include "table/info_card.h"
#include "table/main_form.h"
#include "table/state.h"
#include "table/table_keys.h"
#include "table/table_surface.h"
#include "table/web_panels.h"
#include "tournament/catalogue_goods.h"
#include "tournament/match_data.h"
#include "tournament/match_panels.h"
#include "tournament/state.h"
#include "tournament/table_layout.h"
#include "tournament/tournament.h"
#include "uikit/pic_ids.h"
#include "uikit/window_snap_qt.h"

namespace app {

// The platform services and local files; what is left null or empty is the real one.
struct ClientOptions {
  platform::Clock* clock = nullptr;
  platform::Socket* socket = nullptr;
  platform::HallLink* hallLink = nullptr;
  flow::Shell* shell = nullptr;
  platform::Http* http = nullptr;
  platform::Sound* sound = nullptr;
  platform::UrlOpener* urlOpener = nullptr;
  platform::LibraryLoader* pluginLoader = nullptr;
  // The web panels' engine; none (every navigation fails) when empty. The program gives the
  // real one.
  platform::WebPageFactory webPages;
  std::string hallDir;   // the hall endpoints' folder, for the real hall link
  std::string lockPath;  // the one-instance lock, for the real shell
  std::string dataDir;   // the per-user data folder; the system's when empty
  // chat.ini, rule.ini, operator.ini and the sound folders beside them, the props plug-in under
  // it; the program's own when empty.
  std::string programFolder;
};

// The real services, made only for what the options leave out.
struct RealPlatform {
  explicit RealPlatform(const ClientOptions& options);
  std::unique_ptr<platform::QtClock> clock;
  std::unique_ptr<platform::QtSocket> socket;
  std::unique_ptr<platform::QtHallLink> hallLink;
  std::unique_ptr<flow::QtShell> shell;
  std::unique_ptr<platform::QtLibraryLoader> soundLoader;
  std::unique_ptr<platform::ModuleSound> sound;  // opened after the table's first frame
  std::unique_ptr<platform::QtHttp> http;  // on the client's clock
  std::unique_ptr<platform::QtUrlOpener> urlOpener;
  std::unique_ptr<platform::QtLibraryLoader> pluginLoader;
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
  flow::Shell& shell;
  platform::Http& http;
  platform::UrlOpener& urlOpener;
  platform::LibraryLoader& pluginLoader;
  platform::Sound& sound;
  std::string dataDir;
  std::string programFolder;  // the running program's: rules, chat.ini, sounds, the plug-in

  // States.
  cards::State cards;
  session::State session;
  uikit::PicIds picIds;

 private:
  // Written by table/ alone: the client hands it to the table's window and handlers, everybody
  // else reads it through table and changes it through table::StateSteps.
  table::State tableState_;

 public:
  const table::State& table = tableState_;
  hand::State hand;
  social::State social;
  economy::State economy;
  tournament::State tournament;
  dispatch::State dispatch;

  // Modules, in the order they are built; what a module calls up the graph is built before it
  // where it can be, and bound once in the constructor where a cycle forbids it.
  uikit::MagneticWnd oMagneticWnd;
  std::unique_ptr<table::MainForm> mainForm;
  std::unique_ptr<table::AutoPlayOverlay> frmTuoGuan;
  // The table window's own handlers: the web panels with the shuffle screen and countdown, the
  // seat info card, the rules window, the dialect tip.
  std::unique_ptr<table::WebPanels> webPanels;
  std::unique_ptr<table::InfoCard> Information;
  std::unique_ptr<table::RulesWindow> rule;
  std::unique_ptr<table::DialectTip> frmTiShi;
  // The score board and the hand history, with the hand records file in the data folder.
  std::unique_ptr<hand::ScoreWindows> scoreWindows;
  // Chat, with the chat log and the ticker that every notice writer uses; the sound.
  std::unique_ptr<social::Chat> chat;
  social::Sounds sounds;
  // The economy, with its props plug-in bridge.
  std::unique_ptr<economy::Economy> economyModule;
  // A seat's emptying, whichever way: its panel, its heads on the result windows, the plug-in's
  // user.
  dispatch::Seats seats;
  // The settings window (on the plug-in bridge) and the windows the table hides and shows.
  social::SettingsWindow VosSet;
  social::SideWindows sideWindows;
  // The hand's engine, its display on the table window, and the tribute button.
  std::unique_ptr<hand::HandFlow> handFlow;
  std::unique_ptr<hand::Game> game;
  std::unique_ptr<hand::TributeButton> tributeButton;
  // The table's handlers of the own cards, the action buttons and the straight-flush button.
  std::unique_ptr<table::CardSelection> cardSelection;
  std::unique_ptr<table::ActionButtons> actionButtons;
  std::unique_ptr<table::StraightFlushButton> flushButton;
  // The tournament on its panels; its goods names come from the catalogue.
  std::unique_ptr<tournament::MatchPanels> matchPanels;
  tournament::CatalogueGoods goods;
  std::unique_ptr<tournament::Tournament> tournamentModule;
  std::unique_ptr<tournament::FormMatchInfoBar> matchBar;
  std::unique_ptr<dispatch::Dispatcher> dispatcher;
  // The session layer: the connection, the hall link, the flow; and the exit dialogs.
  std::unique_ptr<flow::Flow> flow;
  std::unique_ptr<table::ExitDialogs> dialogs;
  // The table window's handlers of its surface, keys and button row: what they reach above the
  // table.
  std::unique_ptr<table::ButtonRow> buttonRow;
  std::unique_ptr<table::TableKeys> keys;
  std::unique_ptr<table::TableSurface> surface;

  session::States States();
  flow::FlowServices FlowServices();
  hand::HandServices HandServices();
  hand::GameServices GameServices();
  table::CardHandlerServices CardHandlers();
  table::TableServices TableServices();
};

// The table's start values; then sizes the table window for a screen of that many pixels, fills
// the picture tables for its scale, lays out the seat panels, shows the window, lays out the
// card area and forgets the seats' wealth multiples: start-up's steps for the table without a
// connection, for looking at the table.
void ShowTable(Client& client, int screenWidthPx, int screenHeightPx);

}  // namespace app
