#include "flow/reconnect.h"

#include "session/records.h"
#include "session/send_queue.h"
#include "table/chat_bar.h"

namespace flow {

Reconnection::Reconnection(session::State& st, session::Transport& transport,
                           const dispatch::State& dispatch, table::MainForm& form,
                           economy::Economy& economyModule, table::SessionLife& life)
    : rs_(st.rc),
      schedule_(st.rc),
      st_(st),
      transport_(transport),
      dispatch_(dispatch),
      form_(form),
      economyModule_(economyModule),
      life_(life) {
  rs_.TimerReconnect.Bind(transport_.clock(), [this] { TimerReconnectTick(); });
  rs_.TimerCount.Bind(transport_.clock(), [this] { TimerCountTick(); });
}

Reconnection::~Reconnection() {
  rs_.TimerReconnect.Unbind();
  rs_.TimerCount.Unbind();
}

void Reconnection::Load() { schedule_.Start(transport_.clock().TickMs()); }

void Reconnection::Stop() { schedule_.Stop(); }

// The controller goes with its series, also where the relogin was accepted before a tick found
// the socket standing: a loss right after starts a series of its own.
void Reconnection::EndSeries() { schedule_.Stop(); }

void Reconnection::TimerReconnectTick() { schedule_.WaitTick(); }

void Reconnection::TimerCountTick() {
  switch (schedule_.AttemptTick(transport_.ConnectionStands(), transport_.ConnectUnderWay(),
                                transport_.clock().TickMs())) {
    case ReconnectStep::kReconnected:
    case ReconnectStep::kWait:
      break;
    case ReconnectStep::kAttempt:
      ReconnectServer(st_.LoginMsg);
      break;
    case ReconnectStep::kGiveUp:
      transport_.socket().Close();  // the last attempt's connect goes with the series
      life_.Meet(session::SessionEvent::kGivenUp);
      economyModule_.ExitGameDll(0);  // when the plug-in runs
      showOtherExit(kReconnectFailedText);
      break;
  }
}

void Reconnection::ReconnectServer(session::Record& record) {
  table::ChatBar bar(form_);
  bar.ClearSysmsg(0);
  bar.ClearSysmsg(1);
  bar.AddSysmsg(0, kReconnectingText);
  session::MakeReloginMsg(record, dispatch_.SessionTag, dispatch_.GameSerial);
  transport_.socket().Close();
  // What is queued waits for the relogin's answer (the session table).
  life_.Meet(session::SessionEvent::kAttempt);
  // A record cut off by the lost connection must not sit in front of the new stream. The whole
  // records received (and those kept behind a held player-left record) are the same session's
  // and stay.
  st_.RecvRing.DropPartialRecord();
  transport_.OpenConnection();
}

}  // namespace flow
