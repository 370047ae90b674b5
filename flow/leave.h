#pragma once
// Leaving the table and returning the client to the state of a fresh start.
#include "dispatch/seats.h"
#include "economy/economy.h"
#include "flow/display_steps.h"
#include "flow/leave_steps.h"
#include "hand/game.h"
#include "session/hall_window.h"
#include "session/transport.h"
#include "social/chat.h"
#include "table/auto_play_overlay.h"
#include "table/card_selection.h"
#include "table/main_form.h"
#include "table/session_life.h"
#include "table/web_panels.h"
#include "tournament/match_panels.h"

namespace flow {

// What leaving clears and calls.
struct LeaveOwners {
  cards::State& cards;
  const table::State& table;
  table::StateSteps tableSteps;
  hand::State& hand;
  dispatch::State& dispatch;
  social::State& social;
  economy::State& economy;
  table::MainForm& form;
  table::AutoPlayOverlay& overlay;
  table::WebPanels& panels;
  table::CardSelection& cardSelection;
  hand::Game& game;
  social::Chat& chat;
  economy::Economy& economyModule;
  tournament::MatchPanels& matchPanels;
  dispatch::Seats& seats;
  DisplaySteps& display;  // the plug-in's requests taken, as the main loop takes them
};

class Leaving {
 public:
  // life: the flow that owns the leave, where it is met as a session event and the program ends.
  Leaving(session::State& st, session::Transport& transport, session::HallWindow& hall,
          table::SessionLife& life, LeaveOwners o);
  ~Leaving();
  Leaving(const Leaving&) = delete;
  Leaving& operator=(const Leaving&) = delete;

  // The steps of leaving for the cause (leave_steps.h), in order; one of them meets the leave as
  // a session event. A step that waits returns to the window's events, and the steps after it
  // follow on the clock unless an event has ended this leave meanwhile (another leave, the hall's
  // 22, a kick: the session's table); none after the program ended. A leave under way is
  // replaced, the last request being the one honoured; what it owes passes to this one: the
  // props' save before the leave record, the record's wait before the socket closes, the
  // answers owed to the hall.
  void Leave(LeaveCause cause);
  // An event other than a leave ends the leave under way: it runs no further step, but the hall
  // still gets the answers it waits for. (The hall's 22 empties the table left: hall_link.h.)
  void EndUnderWay();
  bool UnderWay() const { return next_ < steps_.size(); }

  // Tells the server that the player leaves (when connected), stops the main loop and the
  // keep-alive and clears the hand's marks. The session's table has ended the link's watch and
  // the hand's waits where the leave was met.
  void LeaveTable();

  // The client reset on its own (the start button's armed restart, the login time-out's answer):
  // a leave without a record.
  void ResetGameClient() { Leave(LeaveCause::kReset); }

  // The table's emptying: every seat emptied as any seat is (dispatch::Seats), and the panels,
  // timers and flags of the table: nothing of the table left shows or runs. The reset does this
  // between closing the socket and minimising the window; the hall's 22 does it alone when the
  // table shown is over (left, put off, given up).
  void EmptyTable();

 private:
  // Runs the steps of the leave under way from the next one, up to a wait or the end.
  void RunSteps();
  void Wait(uint32_t ms);
  // The leave under way runs no further step.
  void StopSteps();
  // Closes the connection, empties the table and minimises the main window, so the hall is in
  // front again. The hand and the session's pending work were ended where the table was left.
  void Reset();

  // The props' save, which the plug-in queued, goes out before the table is left, whether or not
  // the main loop could take it meanwhile (a hand's wait may hold the loop's tick).
  void SendSavedProps();
  // The answers owed to the hall's status queries.
  void TellHallLeft();
  // How long the leave record on the open socket still has to go out.
  uint32_t RecordWaitLeft();
  // The main window minimised and the hall's restored; the program ends instead when the hall
  // is gone (false then).
  bool BackToHall();
  void StopLoop();
  // The game socket stands, has carried the login and no leave record.
  bool Connected();
  LeaveFacts Facts();
  // False when the program has ended.
  bool Run(LeaveAct act);

  session::State& st_;
  session::Transport& transport_;
  session::HallWindow& hall_;
  table::SessionLife& life_;
  LeaveOwners o_;
  // The leave under way: its steps and the next to run; its wait. leaves_ counts leaves begun
  // or ended: a step sees from it whether its leave still runs.
  std::span<const LeaveStep> steps_;
  size_t next_ = 0;
  uint64_t leaves_ = 0;
  bool meetingOwn_ = false;  // the leave under way meets itself as a session event
  platform::ClockTimer waitTimer_{0, "leave's wait"};
  // What the leaves under way owe, whichever of them runs to its end.
  int hallAnswersOwed_ = 0;       // status queries answered 1024 once the client has left
  bool propsSaveOwed_ = false;    // the props saved: their record goes before the table is left
  uint32_t recordWaitEndsMs_ = 0;  // the wait of the leave record on this socket, if one went out
};

}  // namespace flow
