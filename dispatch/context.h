#pragma once
// What a handler of received records works on: the session's state; the other subsystems'
// states; the session layer itself (the hall window, leaving, the end of the program); the
// table window, its auto-play panel and the exit dialogs; the dispatcher's own neighbours, the
// notice line, the tournament's decoders, the hand flow and the sounds. The client binds it
// once, in app/client.cpp.
#include "dispatch/calls.h"
#include "hand/hand_flow.h"
#include "hand/score_windows.h"
#include "hand/turn.h"
#include "session/exit_dialog_forms.h"
#include "session/dispatcher_session.h"
#include "social/log_ticker.h"
#include "social/sounds.h"
#include "table/auto_play_overlay.h"
#include "table/main_form.h"
#include "tournament/decoder.h"
#include "tournament/roster.h"

namespace dispatch {

struct Context {
  session::State& session;
  // The states by their owners' names (n.cards, n.table, n.hand, n.dispatch, ...).
  session::Neighbours n;
  session::DispatcherSession sessionCalls;
  session::ExitDialogs& dialogs;
  table::MainForm& form;
  table::AutoPlayOverlay& autoPlay;  // the panel over the own row while auto-play is on
  Calls calls;
  social::LogTickerView& log;        // the chat log and the system message ticker
  // The tournament's records of commands 72 to 99 but 88; the economy's go to calls.economy.
  tournament::MatchHandlers& match;
  tournament::MatchInfoBar& matchBar;
  hand::HandFlow& hand;  // the hand flow on the table: the deal, plays, waits, the result
  hand::Turn& turn;      // the own turn's and the hand's one owner
  hand::ScoreWindows& scoreWindows;  // the score board and the hand history
  social::Sounds& sounds;            // the start sound and the pass voices

  State& st() { return n.dispatch; }
};

}  // namespace dispatch
