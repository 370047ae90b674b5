#pragma once
// The session layer of the running program in one piece: the real socket, hall link and shell,
// the session flow and the exit dialogs, bound to the main window. The table
// window's own steps of start-up are handed in as callbacks; the rest of the neighbours keep
// their do-nothing defaults until their subsystems exist.
#include <functional>
#include <memory>

#include "cards/state.h"
#include "platform/forms.h"
#include "platform/hall_qt.h"
#include "platform/socket_qt.h"
#include "session/exit_dialog_forms.h"
#include "session/startup_qt.h"

namespace session {

// The window-level part of the table port, on the main window itself; the layout steps are
// the table window's and come as callbacks.
class MainWindowPort : public TablePort {
 public:
  explicit MainWindowPort(platform::Form& mainWindow) : w_(mainWindow) {}

  void SizeForScreen() override { Call(sizeForScreen); }
  void InitPicIds() override { Call(initPicIds); }
  void ArrangeSeatPanels() override { Call(arrangeSeatPanels); }
  void ArrangeCardArea() override { Call(arrangeCardArea); }
  void SetMainCaption(const std::string& text) override { w_.SetCaption(text); }
  void ShowMainWindow() override { w_.Show(); }
  void BringMainWindowToFront() override;
  void MinimizeMainWindow() override { w_.SetWindowState(1); }
  void ShowMainWindowNormal() override { w_.SetWindowState(0); }
  bool MainWindowEnabled() override { return w_.Enabled(); }
  void EnableMainWindow() override { w_.SetEnabled(true); }
  void UnloadWindows() override { w_.Hide(); }

  std::function<void()> sizeForScreen, initPicIds, arrangeSeatPanels, arrangeCardArea;

 private:
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  platform::Form& w_;
};

// What the client plugs into the session in place of the defaults, and where the session's
// local files live; empty or null keeps the default.
struct ClientSessionOptions {
  MainWindowPort* table = nullptr;  // the whole table window; else only its window-level part
  DispatchPort* dispatch = nullptr;
  std::string hallDir;   // the hall endpoints' folder
  std::string lockPath;  // the one-instance lock
};

class ClientSession {
 public:
  ClientSession(platform::Clock& clock, cards::State& cards, platform::Form& mainWindow,
                const uikit::PicIds& picIds, const ClientSessionOptions& options = {});

  // Start-up from the program's arguments; false when the program has been ended.
  bool Start(int argc, char** argv);

  MainWindowPort table;    // used when the options name no table port
  LocalNeighbours others;  // hand, dispatch, social, economy, tournament: defaults for now
  LocalPeers peers;
  platform::QtSocket socket;
  platform::QtHallLink hallLink;
  QtShell shell;
  Flow flow;
  ExitDialogs dialogs;
};

}  // namespace session
