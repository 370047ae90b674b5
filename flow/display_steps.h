#pragma once
// The main loop's display and plug-in steps: other subsystems' per-tick work, the chat-button
// blink, the props plug-in's queue, the delayed hand result, the treasure-chest pick, emoticon
// expiry and the VIP badges.
#include <random>

#include "economy/economy.h"
#include "hand/game.h"
#include "platform/clock.h"
#include "session/state.h"
#include "session/states.h"
#include "social/chat.h"
#include "table/main_form.h"
#include "tournament/tournament.h"

namespace flow {

// What the display steps show on and call; the states also for the plug-in's records sent.
struct DisplayOwners {
  session::States states;
  table::MainForm& form;
  hand::Game& game;
  social::Chat& chat;
  economy::Economy& economyModule;
  tournament::Tournament& tournamentModule;
};

class DisplaySteps {
 public:
  DisplaySteps(session::State& st, DisplayOwners o, platform::Clock& clock);

  void PerTickWork();     // before the transport steps
  void ChatBlink();       // every 8th tick
  // The blink over: the chat button shows its plain picture.
  void EndChatBlink();
  void PropPollSteps();   // queue, hand result, chest countdown; while the plug-in is polled
  void EmoticonAndVip();  // last steps of the tick
  // The plug-in's queued requests carried out now, as the poll step would (a leave takes the
  // props' save this way, whether or not the main loop could).
  void TakePropRequests();

 private:
  void DrainPropQueue();
  void HandEndDisplay();
  void ChestCountdown();
  void ShowResult();

  session::State& st_;
  DisplayOwners o_;
  platform::Clock& clock_;
  std::mt19937 rng_{std::random_device{}()};  // the chest picked when time runs out
};

// When these steps have work in a tick (0: the next one; platform::kNoDeadline: none in sight)
// and which. It reads the states, the table and the tournament's clock only, not the flow, so it
// may be asked while the flow's parts are being destroyed.
platform::Work NextDisplayWork(const DisplayOwners& o, platform::Clock& clock,
                               const session::State& st);

}  // namespace flow
