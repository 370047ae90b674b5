// Records through the send ring, the socket, the test server's echo, the receive ring and the
// dispatcher, with main-loop ticks run back to back instead of every 50 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

#include "platform/socket_qt.h"
#include "session/records.h"
#include "session/send_queue.h"
#include "session/transport.h"
#include "tests/support/fake_clock.h"
#include "tests/support/other_states.h"
#include "tools/server/script_server.h"

namespace {

class CountingHooks : public session::Hooks {
 public:
  void JieMa_Ctrl(session::Record& message) override {
    // The login's echo comes before the measured records and is not one of them.
    if (message[session::kCmdOffset] == session::kCmdLogin) {
      ++logins;
      return;
    }
    ++dispatched;
    checksum += message[100];
  }
  uint64_t logins = 0;
  uint64_t dispatched = 0;
  uint64_t checksum = 0;
};

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "bench_session";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Runs the socket events until done() holds; false when it does not within 10 s, so that a
// connection that carries nothing fails the run instead of hanging it.
bool Pump(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  QTimer wake;
  wake.start(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Connects as the client does: the main loop's login step sends the login once the socket
// stands, the server echoes it and the receive step dispatches it, all before the timing.
bool LogIn(session::Transport& transport, const CountingHooks& hooks) {
  transport.ConnectDirect();
  return Pump([&] {
    transport.Tick();
    return hooks.logins > 0;
  });
}

void BM_RecordRoundTrip(benchmark::State& state) {
  App();
  const size_t batch = static_cast<size_t>(state.range(0));
  platform::FakeClock clock;
  server::ScriptServer srv(clock, server::ParseScript("echo\n").steps);
  srv.Listen();
  session::State st;
  st.cmdLine.ServerIP = "127.0.0.1";
  st.cmdLine.ServerPort = srv.Port();
  st.LoginMsg = *session::BuildLoginMsg("bench", "key");
  platform::QtSocket socket;
  session::testing::OtherStates others;
  session::HallPort hall;
  CountingHooks hooks;
  session::Transport transport(st, socket, clock, others.refs, hall, hooks);
  if (!LogIn(transport, hooks)) {
    state.SkipWithError("the login did not come back");
    return;
  }

  session::Record r{};
  r[session::kCmdOffset] = 50;
  uint64_t expected = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < batch; ++i) {
      r[100] = static_cast<uint8_t>(i);
      session::SendMsg(st, others.refs, r);
    }
    for (size_t i = 0; i < batch; ++i) transport.Tick();  // one record out per tick
    expected += batch;
    if (!Pump([&] { return st.RecvRing.Waiting() >= batch * session::kRecordSize; })) {
      state.SkipWithError("the records did not come back");
      return;
    }
    while (hooks.dispatched < expected) transport.Tick();  // one record in per tick
  }
  state.SetItemsProcessed(static_cast<int64_t>(hooks.dispatched));
  state.counters["refused"] = static_cast<double>(st.sendRefused);
}
BENCHMARK(BM_RecordRoundTrip)->Arg(64)->Arg(500)->UseRealTime();

}  // namespace
