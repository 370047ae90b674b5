#pragma once
// Reconnection after the connection was lost with the login accepted: up to 2,001 relogin
// attempts, one every 3 seconds; and the watch on a login that never gets accepted.
#include <cstdint>
#include <functional>
#include <string>

#include "flow/owners.h"
#include "session/transport.h"

namespace flow {

constexpr const char* kReconnectingText = "正在重新连接服务器...";
constexpr const char* kReconnectFailedText = "重连失败，请检查您的网络！";

class Reconnection {
 public:
  // Binds the controller's timers to the transport's clock.
  Reconnection(session::State& st, session::Transport& transport, Owners& o);
  ~Reconnection();

  // Creates the controller; no effect while one exists.
  void Load();

  void TimerReconnectTick();
  void TimerCountTick();
  // One relogin attempt on the login record.
  void ReconnectServer(session::Record& record);

  static constexpr int16_t kLastAttempt = 2000;
  // Shows the connection-lost dialog with a text; set by the client.
  std::function<void(const std::string&)> showOtherExit;

 private:
  void Unload();

  session::ReconnectState& rs_;
  session::State& st_;
  session::Transport& transport_;
  Owners& o_;
};

// One tick's look: true once the login has waited longer than the time-out, while connecting,
// sending or waiting for the answer. The watch then starts over.
bool LoginTimedOut(session::LoginWatchState& ws, const session::State& st, uint32_t nowMs);
// Whether the watch has work at the next tick: it watches, or is to start or to end.
bool LoginWatchRuns(const session::LoginWatchState& ws, const session::State& st);

}  // namespace flow
