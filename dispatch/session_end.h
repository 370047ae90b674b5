#pragma once
// The end of a session at the table after a forced exit (command 22) or the own seat's coin
// shortage (command 16): the other seats emptied, the connection closed, the result windows
// shown, both rings emptied and frmOtherExit on top. The caller leaves the table after it.
#include "dispatch/context.h"
#include "dispatch/seats.h"

namespace dispatch {

// A watched game ends when a player leaves or runs out of coins: this box, then the program's end.
constexpr const char* kWatchEndsText = "有用户退出，旁观结束！";

// The other seats emptied, each keeping what the caller's way keeps; the ticker's upper line
// cleared. The result windows show unless the window is minimised: the hand history unless the
// caller has shown it (historyShown), then the score board.
void EndGameSession(Context& c, bool historyShown, SeatKept kept);

// The hand history centred over the main window and shown, without an owner.
void ShowHistoryWindow(Context& c);

// The props plug-in at a forced end: left to finish its own end-of-hand round (resultMode 1,
// the result display closes it), else shut down while active.
void ClosePluginAtEnd(Context& c);

}  // namespace dispatch
