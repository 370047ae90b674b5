#pragma once
// Leaving the table and returning the client to the state of a fresh start.
#include "economy/economy.h"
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
};

class Leaving {
 public:
  // life: where the leave and the reset are met as session events.
  Leaving(session::State& st, session::Transport& transport, session::HallWindow& hall,
          session::Hooks& hooks, table::SessionLife& life, LeaveOwners o);
  ~Leaving();
  Leaving(const Leaving&) = delete;
  Leaving& operator=(const Leaving&) = delete;

  // The steps of leaving for the cause (leave_steps.h), in order, after any leave under way has
  // ended; one of them meets the leave as a session event. A step that waits (WaitAfter) returns
  // to the window's events, and the steps after it follow on the clock unless an event has ended
  // this leave meanwhile (another leave, the hall's 22, a kick: the session's table); none after
  // the program ended.
  void Leave(LeaveCause cause);
  // The leave under way, if any, runs no further step.
  void EndUnderWay();
  bool UnderWay() const { return next_ < steps_.size(); }

  // Tells the server that the player leaves (when connected), stops the main loop and the
  // keep-alive and clears the hand's marks. The session's table has ended the link's watch and
  // the hand's waits where the leave was met.
  void LeaveTable();

  // The client reset on its own (the start button's armed restart, the login time-out's answer):
  // met as leaving the table, then Reset.
  void ResetGameClient();

 private:
  // Runs the steps of the leave under way from the next one, up to a wait or the end.
  void RunSteps();
  // Closes the connection and clears seats, players, panels, timers and flags; minimises the
  // main window, so the hall is in front again. The hand and the session's pending work were
  // ended where the table was left.
  void Reset();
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
  session::Hooks& hooks_;
  table::SessionLife& life_;
  LeaveOwners o_;
  // The leave under way: its steps and the next to run; its wait. leaves_ counts leaves begun
  // or ended: a step sees from it whether its leave still runs.
  std::span<const LeaveStep> steps_;
  size_t next_ = 0;
  uint64_t leaves_ = 0;
  bool meetingOwn_ = false;  // the leave under way meets itself as a session event
  platform::ClockTimer waitTimer_{0, "leave's wait"};
};

}  // namespace flow
