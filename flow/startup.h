#pragma once
// The client's session layer as one object: start-up from the hall's command line, the main
// window's resize and unload, the main loop's steps, the hall's messages, leaving, reconnection
// and the exit dialogs' actions. Start-up runs in a fixed order; a failure on the way restores
// the hall window and ends the program.
#include <functional>
#include <string>
#include <string_view>

#include "dispatch/dispatcher.h"
#include "flow/display_steps.h"
#include "flow/exit_dialog.h"
#include "flow/hall_link.h"
#include "flow/leave.h"
#include "flow/reconnect.h"
#include "platform/clock.h"
#include "platform/hall.h"
#include "platform/socket.h"
#include "session/hall_window.h"
#include "session/transport.h"
#include "social/sounds.h"
#include "table/session_life.h"
#include "tournament/tournament.h"
#include "uikit/pic_ids.h"
#include "uikit/window_snap_qt.h"

namespace flow {

constexpr const char* kWarningTitle = "警告";
constexpr const char* kAlreadyRunningText = "摞对已经运行！";
constexpr const char* kCheckHallConfigText = "请检查岚棠大厅配置文件！";
constexpr const char* kConnectingText = "正在连接服务器...";
constexpr const char* kConnectFailedText = "连接服务器失败，请检查您的网络！";

// The process around the client: message boxes, the end of the program, the one-instance lock.
class Shell {
 public:
  virtual ~Shell() = default;
  // A message box with an OK button, modal to the program; returns at once, and `answered` runs
  // when the player closes it.
  virtual void MessageBox(const std::string& text, const std::string& title,
                          std::function<void()> answered = {}) = 0;
  // Ends the program; callers return at once and do nothing more.
  virtual void EndProgram() = 0;
  // Takes the lock that only one running client may hold; false when another holds it.
  virtual bool TakeInstanceLock() = 0;
};

// What the life drives, each by its owner: the states, the table window and its handlers, the
// hand's engine, the dispatcher, the sound and chat, the economy with its props plug-in bridge,
// and the tournament with its panels. Each part of the flow is handed its share.
struct FlowServices : session::States {
  platform::Clock& clock;
  platform::Socket& socket;
  platform::HallLink& hallLink;
  Shell& shell;
  session::State& st;  // the session's own state
  table::MainForm& form;
  table::AutoPlayOverlay& overlay;  // frmTuoGuan
  table::WebPanels& panels;
  table::CardSelection& cardSelection;
  uikit::PicIds& picIds;
  uikit::MagneticWnd& snapping;
  hand::Game& game;
  dispatch::Dispatcher& dispatcher;
  social::Sounds& sounds;
  social::Chat& chat;
  economy::Economy& economyModule;
  tournament::Tournament& tournamentModule;
  tournament::MatchPanels& matchPanels;
  std::string programFolder;  // the running program's: the sound folders
};

class Flow : public session::Hooks, public table::SessionLife {
  FlowServices s_;  // first: the parts below are bound to it

 public:
  explicit Flow(FlowServices s);
  Flow(const Flow&) = delete;
  Flow& operator=(const Flow&) = delete;

  // Start-up: the main window's load. False when the program has been ended.
  bool Load(std::string_view commandLine);
  // The main window's resize event: minimised, or shown or restored.
  void OnResize(bool minimized);
  // The orderly end; nothing once the program has been ended.
  void Unload();

  // The hall's messages reach the client here once start-up is done.
  bool MainWndProc(const platform::HallFrame& frame) { return hallMessages.MainWndProc(frame); }

  // Main-loop steps and services of the transport.
  void PerTickWork() override;
  void KeepSessionTag(const session::Record& message) override;
  void JieMa_Ctrl(session::Record& message) override;
  void ChatBlink() override;
  void Countdowns() override;
  void PropPollSteps() override;
  void DisplaySteps() override;
  // Watches the login.
  void TickEnded() override;
  platform::Work NextTickWork() override;
  void PropRecState(bool connected) override;
  void LoadReconnect() override;
  void MinimizeMainWindow() override;
  void ShowMessage(const std::string& text) override;
  void SetSysmsg0(const std::string& text) override;
  void EndProgramAfter(const std::string& text) override;

  // The life as the windows, the hand and the dispatcher below reach it.
  platform::Clock& Clock() override;
  void CloseSocket() override;
  void PostHallMessage(int msg) override;
  void MinimizeHallWindow() override;
  void RestoreHallWindow() override;
  void Meet(session::SessionEvent e) override;
  void LeaveTable() override;
  void ResetGameClient() override;
  void LeaveForHall() override;
  bool Ended() const override;
  void EndProgram() override;

  // A login that never got accepted: tell the player in a box; its answer tells the hall, resets
  // the client and waits behind the hall, unless an event ended that meanwhile (the session's
  // table: a fresh login, a leave, the reset, the login's reply). While the box is open a later
  // time-out opens no second one.
  void FailConnection();
  void RestoreHallAndEnd() override;

  // Shows the game-over dialog with a text, and closes both exit dialogs where shown (the
  // client binds them to the dialogs, built after the flow).
  std::function<void(const std::string&)> showOtherExit;
  std::function<void()> closeExitDialogs;
  bool ended = false;

  session::State& st;

  session::HallWindow hallWindow;
  session::Transport transport;
  Leaving leaving;
  Reconnection reconnection;
  flow::DisplaySteps display;
  HallMessages hallMessages;
  ExitActions exits;

 private:
  DisplayOwners ForDisplay();
  // Restores the hall window and ends; the start-up failure path.
  bool Fail();
  // Message box titled "警告", then the failure path once it is answered. Every refusal comes
  // before start-up sets the hall caption, so no hall is restored.
  bool Refuse(const std::string& text);

  // The login time-out's box is open; its answer still has work.
  bool failureBoxOpen_ = false;
  bool failureAnswerDue_ = false;
};

}  // namespace flow
