#pragma once
// The entry point of every received record (JieMa_Ctrl), which the main loop calls. Until the
// handlers of the commands land, it does what the session and the table rely on: the session
// tag, the keep-alive, the login and relogin replies and the players' names at the table.
#include <functional>

#include "dispatch/hand_context.h"
#include "dispatch/state.h"
#include "session/startup.h"
#include "table/main_form.h"

namespace dispatch {

class Dispatcher : public session::DispatchCalls {
 public:
  // What the handlers of a hand's records use besides the states and the window.
  struct HandParts {
    platform::Clock& clock;
    table::AutoPlayOverlay& frmTuoGuan;
    hand::HandFlow& hand;
    social::Sounds& sounds;
    session::EconomyCalls& economy;
  };

  Dispatcher(session::State& session, const session::States& others, table::MainForm& form,
             HandParts hand)
      : st_(session), s_(others), form_(form), hand_(hand) {}

  // Unloads frmExit when it is shown; set by whoever owns the dialog.
  std::function<void()> closeExitDialog;

  // The session flow this dispatcher serves; set once it exists.
  void Bind(session::Flow& flow) { flow_ = &flow; }

  void JieMa_Ctrl(session::Record& message) override;

 private:
  void LoginReply(const session::Record& m);
  void PlayerInfo(const session::Record& m);
  HandContext Context();

  session::State& st_;
  session::States s_;
  table::MainForm& form_;
  HandParts hand_;
  session::Flow* flow_ = nullptr;
};

}  // namespace dispatch
