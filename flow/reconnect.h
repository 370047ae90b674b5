#pragma once
// Reconnection after the connection was lost with the login accepted, on the schedule of
// reconnect_schedule.h.
#include <functional>
#include <string>

#include "economy/economy.h"
#include "flow/reconnect_schedule.h"
#include "hand/game.h"
#include "session/transport.h"
#include "table/main_form.h"

namespace flow {

constexpr const char* kReconnectingText = "正在重新连接服务器...";
constexpr const char* kReconnectFailedText = "重连失败，请检查您的网络！";

class Reconnection {
 public:
  // Binds the schedule's timers to the transport's clock.
  Reconnection(session::State& st, session::Transport& transport, const dispatch::State& dispatch,
               table::MainForm& form, hand::Game& game, economy::Economy& economyModule);
  ~Reconnection();

  // Starts a series of attempts; no effect while one runs.
  void Load();

  void TimerReconnectTick();
  void TimerCountTick();
  // One relogin attempt on the login record.
  void ReconnectServer(session::Record& record);

  // Shows the connection-lost dialog with a text; set by the client.
  std::function<void(const std::string&)> showOtherExit;

 private:
  session::ReconnectState& rs_;
  ReconnectSchedule schedule_;
  session::State& st_;
  session::Transport& transport_;
  const dispatch::State& dispatch_;
  table::MainForm& form_;
  hand::Game& game_;
  economy::Economy& economyModule_;
};

}  // namespace flow
