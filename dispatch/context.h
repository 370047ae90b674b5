#pragma once
// What a handler of received records works on: the session's state; the other subsystems'
// states; the session layer itself (the hall window, leaving, the end of the program); the
// table window and the exit dialogs; the dispatcher's own neighbours, the notice line, the
// tournament's decoders, the hand's engine and the seats' emptying. The client binds it once,
// in app/client.cpp.
#include "dispatch/calls.h"
#include "dispatch/seats.h"
#include "hand/game.h"
#include "hand/score_windows.h"
#include "social/log_ticker.h"
#include "table/exit_dialogs.h"
#include "table/main_form.h"
#include "table/session_life.h"
#include "tournament/decoder.h"
#include "tournament/roster.h"

namespace dispatch {

struct Context {
  session::State& session;
  // The other states by their owners' names: states.cards, states.table, states.hand, ... and
  // the dispatcher's own, states.dispatch.
  session::States states;
  table::SessionLife& sessionCalls;
  table::ExitDialogs& dialogs;
  table::MainForm& form;
  Calls calls;
  social::LogTickerView& log;  // the chat log and the system message ticker
  // The tournament's records of commands 72 to 99 but 88; the economy's go to calls.economy.
  tournament::MatchHandlers& match;
  tournament::MatchInfoBar& matchBar;
  hand::Game& game;                  // the hand's engine: its records, the relogin, the hand's ends
  hand::ScoreWindows& scoreWindows;  // the score board and the hand history
  Seats& seats;                      // a seat's emptying, whichever way
};

}  // namespace dispatch
