// The login reply, command 18: a new stay at the table, or the end when the server refuses.
#include "dispatch/keep_alive.h"
#include "dispatch/login_rules.h"
#include "dispatch/routes.h"
#include "session/transport.h"
#include "table/chat_bar.h"
#include "table/turn_clock.h"

namespace dispatch {
namespace {

void Refused(Context& c, const LoginOutcome& out) {
  c.sessionCalls.PostHallMessage(session::kHallConnect);
  table::ChatBar bar(c.form);
  bar.ClearSysmsg(0);
  bar.AddSysmsg(0, out.refusal);
  c.sessionCalls.RestoreHallAndEnd();
}

void Accepted(Context& c, const LoginReply& reply, const LoginOutcome& out) {
  c.session.LoginAccepted();

  table::ChatBar bar(c.form);
  bar.ClearSysmsg(1);
  const std::optional<std::string> upper = bar.FirstSysmsg(0);
  if (!upper || upper->empty()) bar.AddSysmsg(0, kConnectedText);
  bar.AddSysmsg(1, kWelcomeText + c.states.dispatch.siteAddress);
  // The turn clock's animation is loaded once a login.
  table::TurnClock(c.form).ArmAnimationLoad();

  bar.Clear();
  c.states.social.chatReplyPrefix.clear();  // chat replies to nobody
  c.states.social.chatReplyTarget = 0;
  c.sessionCalls.PostHallMessage(session::kHallStatus);
  c.states.dispatch.adPageUrl = reply.adPageUrl;
  if (!reply.adPageUrl.empty()) c.calls.panels.ShowAdPage(reply.adPageUrl);
  c.states.tableSteps.LoginAccepted(out.turnSeconds, out.shufflePageUrl);
}

}  // namespace

void OnLoginReply(Context& c, const Record& m) {
  const std::optional<LoginReply> reply = ReadLoginReply(m);
  if (!reply) return;
  // Nothing of the last table is held or armed any longer (the plug-in's records held back
  // among them); the dialogs go.
  c.sessionCalls.Meet(session::SessionEvent::kLoginReply);
  ApplyKeepAlive(KeepAlive::kStart, c.session);
  c.states.tableSteps.LoginReplied();
  c.session.LoginReplied();
  State& state = c.states.dispatch;
  c.game.NewLogin();
  state.g_bTimeLimit = true;
  state.stopCountdown = false;
  state.ForgetPendingNotice();
  state.ForgetFinishTexts();

  const LoginOutcome out = DecideLoginReply(*reply, c.states.table.autoTurn);
  if (out.accepted) {
    Accepted(c, *reply, out);
  } else {
    Refused(c, out);
  }
}

}  // namespace dispatch
