#pragma once
// The client's session layer as one object: start-up from the hall's command line, the main
// window's resize and unload, the main loop's steps, the hall's messages, leaving, reconnection
// and the exit dialogs' actions. Start-up runs in a fixed order; a failure on the way restores
// the hall window and ends the program.
//
// Its methods live in:
//   flow/startup.cpp            construction, start-up (Load), resize and unload, the end of the
//                               program and its boxes, and the transport's hooks (session::Hooks)
//   flow/flow_meet.cpp          Meet and Apply: a session event's row of the session table applied
//   flow/flow_session_life.cpp  table::SessionLife's calls on the clock, the socket, the hall
//                               window and leaving, and Ended
#include <functional>
#include <string>
#include <string_view>

#include "dispatch/dispatcher.h"
#include "flow/display_steps.h"
#include "flow/exit_dialog.h"
#include "flow/hall_link.h"
#include "flow/leave.h"
#include "flow/reconnect.h"
#include "flow/session_table.h"
#include "flow/shell.h"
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

// What the life drives, each by its owner: the states, the table window and its handlers, the
// hand's engine, the dispatcher with the seats' emptying, the sound and chat, the economy with its
// props plug-in bridge, and the tournament with its panels. Each part of the flow is handed its
// share.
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
  dispatch::Seats& seats;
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
  platform::Work NextTickWork() override;
  void PropRecState(bool connected) override;
  void LoadReconnect() override;
  void MinimizeMainWindow() override;
  void ShowProxyFailure(const std::string& text) override;
  void LoginTimedOut() override;
  void LoginLost(bool told) override;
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

  // A fresh login that never got accepted (no answer in time, or its connection gone): tell the
  // player in a box; its answer tells the hall, resets the client and waits behind the hall. The box belongs to that login: where the session's
  // table ends its answer (a fresh login, a leave, the reset, the login's reply), it closes. While
  // it is open a later time-out opens no second one.
  void FailConnection();
  void RestoreHallAndEnd() override;

  // Shows the game-over dialog with a text; closes both exit dialogs where shown; ends the
  // game-over dialog's answer, which stays shown. The dialogs are built after the flow: the client
  // binds these before any event, and a call unbound throws.
  std::function<void(const std::string&)> showOtherExit;
  std::function<void()> closeExitDialogs;
  std::function<void()> endDialogAnswers;
  bool ended = false;

  session::State& st;

  session::HallWindow hallWindow;
  session::Transport transport;
  flow::DisplaySteps display;
  Leaving leaving;
  Reconnection reconnection;
  HallMessages hallMessages;
  ExitActions exits;

 private:
  // A box the session's table may take down: open from its showing until it is answered or
  // closed.
  struct OwnedBox {
    bool open = false;
    Shell::BoxId id = 0;
  };
  void ShowBox(OwnedBox& box, const std::string& text, const std::string& title,
               std::function<void()> answer = {});
  void CloseBox(OwnedBox& box);
  // A piece of the session's pending work meets an event's row, through its owner.
  void Apply(Pending p, const SessionRow& row);

  DisplayOwners ForDisplay();
  // Restores the hall window and ends; the start-up failure path.
  bool Fail();
  // Message box titled "警告", then the failure path once it is answered: the hall window is
  // restored where the caption is known by then (a command line read far enough), and the
  // program ends with kExitRefused.
  bool Refuse(const std::string& text);

  OwnedBox failureBox_;  // the login time-out's
  OwnedBox proxyBox_;    // the proxy's failure of a connection
  int exitCode_ = kExitEnded;
};

}  // namespace flow
