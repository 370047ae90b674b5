#pragma once
// Reconnection after the connection was lost with the login accepted, on the schedule of
// reconnect_schedule.h.
#include <functional>
#include <string>

#include "economy/economy.h"
#include "flow/reconnect_schedule.h"
#include "session/transport.h"
#include "table/main_form.h"
#include "table/session_life.h"

namespace flow {

constexpr const char* kReconnectingText = "正在重新连接服务器...";
constexpr const char* kReconnectFailedText = "重连失败，请检查您的网络！";

class Reconnection {
 public:
  // Binds the schedule's timers to the transport's clock.
  // life: where the attempts and the end of them are met as session events.
  Reconnection(session::State& st, session::Transport& transport, const dispatch::State& dispatch,
               table::MainForm& form, economy::Economy& economyModule, table::SessionLife& life);
  ~Reconnection();

  // Starts a series of attempts, or resumes the one whose relogin failed; no effect while the
  // attempts run.
  void Load();
  // Ends the series: no attempt follows.
  void Stop();
  // A relogin accepted: the series is over, and a later loss starts a series of its own.
  void EndSeries();

  void TimerReconnectTick();
  void TimerCountTick();
  // One relogin attempt on the login record.
  void ReconnectServer(session::Record& record);

  // Shows the game-over dialog with a text; set by the client.
  std::function<void(const std::string&)> showOtherExit;

 private:
  session::ReconnectState& rs_;
  ReconnectSchedule schedule_;
  session::State& st_;
  session::Transport& transport_;
  const dispatch::State& dispatch_;
  table::MainForm& form_;
  economy::Economy& economyModule_;
  table::SessionLife& life_;
};

}  // namespace flow
