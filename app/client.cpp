#include "app/client.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "session/records.h"
#include "session/send_queue.h"
#include "table/window_layout.h"

namespace app {
namespace {

// The default is only looked up when needed: looking up the runtime folder may warn.
std::string Or(const std::string& value, std::string (*fallback)()) {
  return value.empty() ? fallback() : value;
}

std::string ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string DataLocation() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

}  // namespace

RealPlatform::RealPlatform(const ClientOptions& o) {
  if (!o.clock) clock = std::make_unique<platform::QtClock>();
  if (!o.socket) socket = std::make_unique<platform::QtSocket>();
  if (!o.hallLink) {
    hallLink =
        std::make_unique<platform::QtHallLink>(Or(o.hallDir, platform::DefaultHallDirectory));
  }
  if (!o.shell) {
    shell = std::make_unique<flow::QtShell>(Or(o.lockPath, flow::QtShell::DefaultLockPath));
  }
  if (!o.sound) {
    soundLoader = std::make_unique<platform::QtLibraryLoader>();
    sound = std::make_unique<platform::ModuleSound>(
        *soundLoader, ProgramFolder() + "/" + platform::kSoundModuleFile);
  }
  if (!o.http) http = std::make_unique<platform::QtHttp>(o.clock ? *o.clock : *clock);
  if (!o.urlOpener) urlOpener = std::make_unique<platform::QtUrlOpener>();
  if (!o.pluginLoader) pluginLoader = std::make_unique<platform::QtLibraryLoader>();
}

Client::Client(const ClientOptions& options)
    : real(options),
      clock(options.clock ? *options.clock : *real.clock),
      socket(options.socket ? *options.socket : *real.socket),
      hallLink(options.hallLink ? *options.hallLink : *real.hallLink),
      shell(options.shell ? *options.shell : *real.shell),
      http(options.http ? *options.http : *real.http),
      urlOpener(options.urlOpener ? *options.urlOpener : *real.urlOpener),
      pluginLoader(options.pluginLoader ? *options.pluginLoader : *real.pluginLoader),
      sound(options.sound ? *options.sound : *real.sound),
      dataDir(Or(options.dataDir, DataLocation)),
      programFolder(Or(options.programFolder, ProgramFolder)),
      mainForm(std::make_unique<table::MainForm>(clock, tableState_, cards, picIds, options.webPages)),
      frmTuoGuan(std::make_unique<table::AutoPlayOverlay>(tableState_, cards, *mainForm)),
      webPanels(std::make_unique<table::WebPanels>(*mainForm, tableState_)),
      Information(std::make_unique<table::InfoCard>(*mainForm, dispatch)),
      rule(std::make_unique<table::RulesWindow>(*mainForm,
                                                programFolder)),
      frmTiShi(std::make_unique<table::DialectTip>(social.lastHoverDialect)),
      scoreWindows(std::make_unique<hand::ScoreWindows>(hand::ScoreWindowsContext{
          clock, picIds, dispatch, hand, *mainForm, dataDir + "/" + hand::kHandRecordsFile})),
      chat(std::make_unique<social::Chat>(social::ChatServices{
          session, States(), *mainForm, sound, programFolder})),
      sounds(sound, social, dispatch),
      economyModule(std::make_unique<economy::Economy>(economy::EconomyContext{
          economy, session, States(), *mainForm, clock, chat->Log(), chat->frmBiaoqing, *rule,
          dataDir, http, urlOpener, programFolder, *scoreWindows,
          pluginLoader})),
      seats(*mainForm, States(), *scoreWindows, economyModule->plugin),
      VosSet(social, sound, economyModule->plugin, picIds),
      sideWindows(*chat, VosSet, *scoreWindows),
      handFlow(std::make_unique<hand::HandFlow>(HandServices())),
      game(std::make_unique<hand::Game>(GameServices())),
      tributeButton(std::make_unique<hand::TributeButton>(*mainForm, *game)),
      cardSelection(std::make_unique<table::CardSelection>(*mainForm, CardHandlers(), *game)),
      actionButtons(std::make_unique<table::ActionButtons>(*mainForm, CardHandlers())),
      flushButton(std::make_unique<table::StraightFlushButton>(*mainForm, CardHandlers())),
      matchPanels(std::make_unique<tournament::MatchPanels>(*mainForm, tournament)),
      goods(economy),
      tournamentModule(std::make_unique<tournament::Tournament>(
          tournament::MatchContext{tournament,
                                   *matchPanels,
                                   chat->Log(),
                                   {session, dispatch.SessionTag},
                                   clock,
                                   http,
                                   goods,
                                   dataDir,
                                   [&d = dispatch] { return d.Detail[0].username; }})),
      matchBar(std::make_unique<tournament::FormMatchInfoBar>(*mainForm)),
      dispatcher(std::make_unique<dispatch::Dispatcher>()),
      flow(std::make_unique<flow::Flow>(FlowServices())),
      dialogs(std::make_unique<table::ExitDialogs>(flow->exits, picIds, mainForm.get())),
      buttonRow(
          std::make_unique<table::ButtonRow>(TableServices(), *Information, *rule, *frmTuoGuan)),
      keys(std::make_unique<table::TableKeys>(TableServices(), *Information, *buttonRow)),
      surface(std::make_unique<table::TableSurface>(
          TableServices(), *Information, *rule, *frmTiShi, *buttonRow,
          table::OwnCardControls{*cardSelection, *actionButtons, *flushButton})) {
  // The calls up the link graph that a cycle keeps from the constructors, bound once here.
  // The dispatcher's context holds the session flow, which is built on the dispatcher.
  dispatcher->Bind({session,
                    States(),
                    *flow,
                    *dialogs,
                    *mainForm,
                    {economyModule->plugin, *chat, *webPanels, *economyModule},
                    chat->Log(),
                    *tournamentModule,
                    *matchBar,
                    *game,
                    *scoreWindows,
                    seats});
  // The hand's display puts back and clears the card selection's drag; the selection is built on
  // the hand's engine, which is built on that display.
  handFlow->BindCards(*cardSelection);
  // The plug-in defers the hand's result display; the hand's engine is built on the economy.
  economyModule->plugin.BindResultDisplay(*game);
  // The hand's display brings the table back with the hall window and closes the exit dialog,
  // which the session flow and its dialogs, built on the hand, own.
  handFlow->BindWindows(*flow, *dialogs);
  // The panels' presses go to the tournament, which is built on the panels.
  matchPanels->Bind(*tournamentModule);
  // The flow opens the game-over dialog, which is built on the flow's exit state.
  flow->showOtherExit = [this](const std::string& text) { dialogs->ShowOtherExit(text); };
  flow->closeExitDialogs = [this] { dialogs->CloseBoth(); };
  flow->endDialogAnswers = [this] { dialogs->EndAnswers(); };
  // Closed by the window system (its close button, Alt+F4, the session's logout): the orderly
  // end, by the flow built on the window.
  mainForm->Unload = [this] { flow->Unload(); };
  // A card index that names no card sends the player back to the hall, through the flow's hall
  // link, built on the window.
  mainForm->cardView.onRestoreHall = [this] { flow->RestoreHallWindow(); };
  // The real sound's module and device wait for the table window's first frame.
  if (real.sound) mainForm->AfterFirstPaint([&s = *real.sound] { s.Load(); });
}

// Members go in reverse order: the session before the windows it drives, the windows before
// the clock their timers run on.
Client::~Client() = default;

session::States Client::States() {
  return {cards, table, hand, dispatch, social, economy, tournament,
          table::StateSteps(tableState_)};
}

hand::HandServices Client::HandServices() {
  return {clock,      session, States(),      *mainForm,    *frmTuoGuan,
          *webPanels, *chat,   *economyModule, *scoreWindows};
}

hand::GameServices Client::GameServices() {
  return {clock, socket, session, States(), *handFlow, sounds, *economyModule};
}

table::CardHandlerServices Client::CardHandlers() { return {session, States(), *game, sounds}; }

table::TableServices Client::TableServices() {
  return {*mainForm,     session, States(),         socket,      *flow, *dialogs, sideWindows,
          *economyModule, *game,   economyModule->plugin, *matchPanels};
}

flow::FlowServices Client::FlowServices() {
  return {States(),     clock,        socket,         hallLink,          shell,
          session,      *mainForm,    *frmTuoGuan,    *webPanels,        *cardSelection,
          picIds,       oMagneticWnd, *game,          *dispatcher,       seats,
          sounds,       *chat,        *economyModule, *tournamentModule, *matchPanels,
          programFolder};
}

bool Client::Start(int argc, char** argv) {
  if (!flow->Load(flow::CommandLineText(argc, argv))) return false;
  // Start-up ran the restore handling itself when it showed the window; from now on every
  // change of the window's state runs it.
  mainForm->Resize = [this] { flow->OnResize(mainForm->Minimized()); };
  return true;
}

void ShowTable(Client& client, int screenWidthPx, int screenHeightPx) {
  table::MainForm& form = *client.mainForm;
  client.States().tableSteps.ClientStarted();
  form.ApplyWindowLayout(table::LayoutForScreen(screenWidthPx, screenHeightPx));
  uikit::InitPicIds(client.picIds, static_cast<float>(form.TableScale().x));
  form.ArrangeSeatPanels();
  form.Show();
  form.ArrangeCardArea();
  client.cards.ForgetSeatWealth();
}

}  // namespace app
