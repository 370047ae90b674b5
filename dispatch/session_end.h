#pragma once
// The end of a session at the table after a forced exit (command 22) or the own seat's coin
// shortage (command 16): the other seats cleared, the connection closed, the result windows
// shown, both rings emptied and frmOtherExit on top. The caller leaves the table after it.
#include "dispatch/context.h"

namespace dispatch {

// A watched game ends when a player leaves or runs out of coins: this box, then the program's end.
constexpr const char* kWatchEndsText = "有用户退出，旁观结束！";

// A player's details emptied as the client reset empties them (the account, the name tag, the
// dialect code and the watch-mode value stay), and besides these, what keep names stays too.
struct DetailKept {
  bool dialect = false;
  bool vip = false;
  bool spareValue4 = false;
};
void ClearDetailKeeping(PlayerDetail& d, DetailKept keep);

void EndGameSession(Context& c);

// The hand history centred over the main window and shown, without an owner.
void ShowHistoryWindow(Context& c);

// The props plug-in at a forced end: left to finish its own end-of-hand round (resultMode 1,
// the result display closes it), else shut down while active.
void ClosePluginAtEnd(Context& c);

}  // namespace dispatch
