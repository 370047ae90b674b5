#pragma once
// What the handlers of a hand's records (the deal, plays and passes, the partner's hand) work
// on: the states, the table window, the hand flow, the sounds and the session's flow.
#include <functional>

#include "hand/hand_flow.h"
#include "platform/clock.h"
#include "session/neighbours.h"
#include "session/startup.h"
#include "session/state.h"
#include "social/sounds.h"
#include "table/auto_play_overlay.h"
#include "table/main_form.h"

namespace dispatch {

struct HandContext {
  platform::Clock& clock;
  session::State& session;
  session::States s;
  session::Flow& flow;
  table::MainForm& form;
  table::AutoPlayOverlay& frmTuoGuan;
  hand::HandFlow& hand;
  social::Sounds& sounds;
  session::EconomyCalls& economy;
  std::function<void()> closeExitDialog;  // frmExit unloaded when it is shown
};

}  // namespace dispatch
