// Records through the send ring, the socket, the test server's echo, the receive ring and the
// dispatcher, with main-loop ticks run back to back instead of every 50 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/socket_qt.h"
#include "session/send_queue.h"
#include "session/transport.h"
#include "tests/support/fake_clock.h"
#include "tests/support/other_states.h"
#include "tools/server/script_server.h"

namespace {

class CountingHooks : public session::Hooks {
 public:
  void JieMa_Ctrl(session::Record& message) override {
    ++dispatched;
    checksum += message[100];
  }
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

void Pump(const std::function<bool()>& done) {
  QTimer wake;
  wake.start(1);
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_RecordRoundTrip(benchmark::State& state) {
  App();
  const size_t batch = static_cast<size_t>(state.range(0));
  platform::FakeClock clock;
  server::ScriptServer srv(clock, server::ParseScript("echo\n").steps);
  srv.Listen();
  session::State st;
  platform::QtSocket socket;
  session::testing::OtherStates others;
  session::HallPort hall;
  CountingHooks hooks;
  session::Transport transport(st, socket, clock, others.refs, hall, hooks);
  socket.Connect("127.0.0.1", srv.Port());
  Pump([&] { return socket.State() == platform::Socket::kConnected && srv.Connections() == 1; });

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
    Pump([&] { return st.RecvRing.Waiting() >= batch * session::kRecordSize; });
    while (hooks.dispatched < expected) transport.Tick();  // one record in per tick
  }
  state.SetItemsProcessed(static_cast<int64_t>(hooks.dispatched));
  state.counters["refused"] = static_cast<double>(st.sendRefused);
}
BENCHMARK(BM_RecordRoundTrip)->Arg(64)->Arg(500)->UseRealTime();

}  // namespace
