#include "session/startup_client.h"

namespace session {

void MainWindowPort::BringMainWindowToFront() {
  w_.SetTopMost(true);
  w_.SetTopMost(false);
}

namespace {

// The default is only looked up when needed: looking up the runtime folder may warn.
std::string Or(const std::string& value, std::string (*fallback)()) {
  return value.empty() ? fallback() : value;
}

}  // namespace

ClientSession::ClientSession(platform::Clock& clock, cards::State& cards,
                             platform::Form& mainWindow, const uikit::PicIds& picIds,
                             const ClientSessionOptions& options)
    : table(mainWindow),
      hallLink(Or(options.hallDir, platform::DefaultHallDirectory)),
      shell(Or(options.lockPath, QtShell::DefaultLockPath)),
      flow({clock,
            socket,
            hallLink,
            shell,
            peers,
            cards,
            {options.table ? *options.table : table, others.hand,
             options.dispatch ? *options.dispatch : others.dispatch, others.social, others.economy,
             others.tournament}}),
      dialogs(flow.exits, picIds, &mainWindow) {
  flow.showOtherExit = [this](const std::string& text) { dialogs.ShowOtherExit(text); };
}

bool ClientSession::Start(int argc, char** argv) {
  if (!flow.Load(CommandLineText(argc, argv))) return false;
  peers.name = flow.st.cmdLine.hallUserName;
  return true;
}

}  // namespace session
