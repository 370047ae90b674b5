#pragma once
// The entry point of every received record (JieMa_Ctrl), which the main loop calls. Until the
// handlers of the commands land, it does what the session and the table rely on: the session
// tag, the keep-alive, the login and relogin replies, the players' names at the table, and the
// tournament and economy records, which go to their decoder.
#include "dispatch/state.h"
#include "session/startup.h"
#include "table/main_form.h"
#include "tournament/decoder.h"

namespace dispatch {

class Dispatcher : public session::DispatchCalls {
 public:
  Dispatcher(session::State& session, const session::States& others, table::MainForm& form)
      : st_(session), s_(others), form_(form) {}

  // The session flow this dispatcher serves; set once it exists.
  void Bind(session::Flow& flow) { flow_ = &flow; }
  // The handlers of the tournament and economy records (72 to 99 but 88).
  void BindMatchHandlers(tournament::MatchHandlers& handlers) { match_ = &handlers; }

  void JieMa_Ctrl(session::Record& message) override;

 private:
  void LoginReply(const session::Record& m);
  void PlayerInfo(const session::Record& m);

  session::State& st_;
  session::States s_;
  table::MainForm& form_;
  session::Flow* flow_ = nullptr;
  tournament::MatchHandlers* match_ = nullptr;
};

}  // namespace dispatch
