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
  if (platform::Form* f = c.dialogs.exitForm()) f->Hide();
  if (platform::Form* f = c.dialogs.otherExitForm()) f->Hide();

  table::ChatBar bar(c.form);
  bar.ClearSysmsg(1);
  const std::optional<std::string> upper = bar.FirstSysmsg(0);
  if (!upper || upper->empty()) bar.AddSysmsg(0, kConnectedText);
  bar.AddSysmsg(1, kWelcomeText + c.st().siteAddress);
  // The turn clock's animation is loaded once a login.
  table::TurnClock(c.form).ArmAnimationLoad();

  bar.Clear();
  c.n.social.LoginAccepted();
  c.sessionCalls.PostHallMessage(session::kHallStatus);
  c.n.table.LoginAccepted(out.turnSeconds);
  c.st().adPageUrl = reply.adPageUrl;
  if (!reply.adPageUrl.empty()) {
    c.calls.panels.ShowAdPage(reply.adPageUrl);
    c.n.table.LoginAdPage(out.shufflePageUrl);
  }
}

}  // namespace

void OnLoginReply(Context& c, const Record& m) {
  const std::optional<LoginReply> reply = ReadLoginReply(m);
  if (!reply) return;
  ApplyKeepAlive(KeepAlive::kStart, c.session);
  c.n.table.LoginReplyArrived();
  c.session.LoginReplyArrived();
  State& st = c.st();
  c.game.NewLogin();
  st.g_bTimeLimit = true;
  st.stopCountdown = false;
  st.pendingNotice.clear();
  st.pendingNoticeOn = 0;
  for (std::string& text : st.finishText) text.clear();

  const LoginOutcome out = DecideLoginReply(*reply, c.n.table.autoTurn);
  if (out.accepted) {
    Accepted(c, *reply, out);
  } else {
    Refused(c, out);
  }
}

}  // namespace dispatch
