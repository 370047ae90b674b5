#pragma once
// Until the dispatcher of received records exists: the effects of the login and relogin replies
// and of the player information that the session layer and the table rely on, so that the
// client logs in, stays online and names the players at its table. Every other record is
// ignored.
#include "cards/state.h"
#include "platform/clock.h"
#include "session/startup_client.h"
#include "table/main_form.h"

namespace app {

class LoginDispatch : public session::DispatchPort {
 public:
  LoginDispatch(platform::Clock& clock, cards::State& cards, table::State& table,
                table::MainForm& form)
      : clock_(clock), cards_(cards), table_(table), form_(form) {}

  // The session this dispatcher serves; set once it exists.
  void Bind(session::ClientSession& session) { session_ = &session; }

  void JieMa_Ctrl(session::Record& message) override;

 private:
  void LoginReply(const session::Record& m);
  void PlayerInfo(const session::Record& m);

  platform::Clock& clock_;
  cards::State& cards_;
  table::State& table_;
  table::MainForm& form_;
  session::ClientSession* session_ = nullptr;
};

}  // namespace app
