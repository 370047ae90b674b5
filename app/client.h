#pragma once
// The client object: the platform services (injectable, so that a whole client runs on fakes),
// one state struct per subsystem and one module per subsystem, bound together in client.cpp.
// Nothing else holds state; every part is handed what it needs by reference.
#include <memory>
#include <string>

#include "app/match_routes.h"
#include "app/table_stand_ins.h"
#include "cards/state.h"
#include "dispatch/dispatcher.h"
#include "dispatch/state.h"
#include "economy/economy.h"
#include "economy/state.h"
#include "hand/hand_flow.h"
#include "hand/score_windows.h"
#include "hand/state.h"
#include "hand/turn.h"
#include "hand/tribute_button.h"
#include "platform/hall_qt.h"
#include "platform/http_qt.h"
#include "platform/library.h"
#include "platform/qt_clock.h"
#include "platform/socket_qt.h"
#include "platform/sound_qt.h"
#include "platform/url_opener_qt.h"
#include "session/exit_dialog_forms.h"
#include "session/startup.h"
#include "session/startup_qt.h"
#include "session/state.h"
#include "social/chat.h"
#include "social/session_port.h"
#include "social/settings_window.h"
#include "social/sounds.h"
#include "social/state.h"
#include "table/action_buttons.h"
#include "table/auto_play_overlay.h"
#include "table/button_row.h"
#include "table/card_selection.h"
#include "table/flush_button.h"
#include "table/info_card.h"
#include "table/main_form.h"
#include "table/session_ports.h"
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
  session::Shell* shell = nullptr;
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
  std::unique_ptr<session::QtShell> shell;
  std::unique_ptr<platform::QtSound> sound;
  std::unique_ptr<platform::QtHttp> http;  // on the client's clock
  std::unique_ptr<platform::QtUrlOpener> urlOpener;
  std::unique_ptr<platform::QtLibraryLoader> pluginLoader;
};

// The tournament's calls from the session layer: its reset, the kind of table of a tournament
// id, the plain table's layout with the prize bar, the main loop's per-tick step on its clock,
// and its controls hidden by the client's reset.
class TournamentPort : public session::TournamentCalls {
 public:
  TournamentPort(tournament::Tournament& t, tournament::MatchPanels& panels, table::MainForm& form,
                 platform::Control& prizeBar, platform::Clock& clock, const session::State& session)
      : t_(t),
        panels_(panels),
        form_(form),
        prizeBar_(prizeBar),
        clock_(clock),
        session_(session) {}
  void initMatchData() override { tournament::initMatchData(t_.context().st); }
  int16_t GetMatchTypeById(int32_t id) override {
    return tournament::GetMatchTypeById(t_.context().st, id);
  }
  void ShowMainFormByMatchType() override { tournament::ShowMainFormByMatchType(form_, prizeBar_); }
  void refreshLeftTime() override { t_.PerTick(clock_.TickMs(), session_.isOnline); }
  void HideTournamentControls() override { panels_.HideTournamentControls(); }

 private:
  tournament::Tournament& t_;
  tournament::MatchPanels& panels_;
  table::MainForm& form_;
  platform::Control& prizeBar_;
  platform::Clock& clock_;
  const session::State& session_;
};

// The windows of other subsystems that the table hides and shows: the chat's, the settings
// window, the score board and the history, and a stand-in for the dialect chooser.
class SideWindowsPort : public SideWindowsStandIn {
 public:
  SideWindowsPort(social::Chat& chat, social::SettingsWindow& settings,
                  hand::ScoreWindows& scoreWindows)
      : chat_(chat), settings_(settings), scoreWindows_(scoreWindows) {}
  platform::Form* Window(table::SideWindow which, bool load) override;
  void ShowChatLog() override { chat_.Talk.Show(); }
  void LoadHandRecord(int16_t handNo) override { scoreWindows_.LoadHandRecord(handNo); }

 private:
  social::Chat& chat_;
  social::SettingsWindow& settings_;
  hand::ScoreWindows& scoreWindows_;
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
  platform::Http& http;
  platform::UrlOpener& urlOpener;
  platform::LibraryLoader& pluginLoader;
  platform::Sound& sound;
  std::string dataDir;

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
  hand::Turn turn{hand, session.cd, dispatch.HandStarted,
                  economy.inHandForShop};  // the own turn's and the hand's one owner

  // Modules, in link order.
  uikit::MagneticWnd oMagneticWnd;
  std::unique_ptr<table::MainForm> mainForm;
  std::unique_ptr<table::AutoPlayOverlay> frmTuoGuan;
  // The table window's own handlers: the web panels with the shuffle screen and countdown, the
  // seat info card, the rules window.
  std::unique_ptr<table::WebPanels> webPanels;
  std::unique_ptr<table::InfoCard> Information;
  std::unique_ptr<table::RulesWindow> rule;
  std::unique_ptr<table::SessionPort> tableCalls;
  // The score board and the hand history, with the hand records file in the data folder.
  std::unique_ptr<hand::ScoreWindows> scoreWindows;
  // Chat, with the chat log and the ticker that every notice writer uses.
  std::unique_ptr<social::Chat> chat;
  // The economy, with its props plug-in bridge.
  std::unique_ptr<economy::Economy> economyCalls;
  // The sound and the chat as the session calls them, and the hand flow on the table window.
  social::Sounds sounds;
  std::unique_ptr<social::SessionPort> socialCalls;
  std::unique_ptr<hand::HandFlow> handFlow;
  std::unique_ptr<hand::TributeButton> tributeButton;
  // The table's handlers of the own cards, the action buttons and the straight-flush button.
  std::unique_ptr<table::CardSelection> cardSelection;
  std::unique_ptr<table::ActionButtons> actionButtons;
  std::unique_ptr<table::StraightFlushButton> flushButton;
  // What the dispatcher calls outside the table window.
  // The tournament on its panels; its goods names come from the catalogue.
  std::unique_ptr<tournament::MatchPanels> matchPanels;
  tournament::CatalogueGoods goods{economy};
  std::unique_ptr<tournament::Tournament> tournamentModule;
  // The decoder's handlers: the economy's records to the economy, the rest to the tournament.
  std::unique_ptr<MatchRoutes> matchRoutes;
  std::unique_ptr<tournament::FormMatchInfoBar> matchBar;
  std::unique_ptr<TournamentPort> tournamentCalls;
  std::unique_ptr<dispatch::Dispatcher> dispatcher;
  // The session layer: the connection, the hall link, the flow; and the exit dialogs.
  std::unique_ptr<session::Flow> flow;
  std::unique_ptr<session::ExitDialogs> dialogs;
  // The table window's handlers of its surface, keys and button row, with its dialect tip; what
  // they reach above the table.
  social::SettingsWindow VosSet{social, sound, economyCalls->plugin, picIds};
  SideWindowsPort sideWindows{*chat, VosSet, *scoreWindows};
  std::unique_ptr<table::DialectTip> frmTiShi;
  std::unique_ptr<table::ButtonRow> buttonRow;
  std::unique_ptr<table::TableKeys> keys;
  std::unique_ptr<table::TableSurface> surface;

  session::States States();
  session::Neighbours Neighbours();
  hand::HandServices HandServices();
  table::CardHandlerServices CardHandlers();
};

// Sizes the table window for a screen of that many pixels, fills the picture tables for its
// scale, lays out the seat panels, shows the window and lays out the card area: start-up's
// layout steps without a connection, for looking at the table.
void ShowTable(Client& client, int screenWidthPx, int screenHeightPx);

}  // namespace app
