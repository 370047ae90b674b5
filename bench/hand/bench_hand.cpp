// A whole hand of the test server's records replayed through the dispatcher into the offscreen
// table window: the time per record (median and worst), and the worst 20 ms step of the deal
// animation. Waits run on the fake clock, so only the work is timed; every pump lets the window
// paint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/client.h"
#include "bench/bench_timing.h"
#include "tests/app/client_fixture.h"
#include "tools/server/game.h"

namespace {

using bench::CpuMicros;
using bench::Median;
using bench::Micros;
using Clock = bench::WallClock;
using app::testing::kOwnSeat;

// What a client at the own seat receives in one hand that the test server's game plays on its
// own, the client's turns played for it as they run out: the deal, the opening, every play and
// pass, the four results.
std::vector<session::Record> RecordedHand() {
  server::Game game(kOwnSeat, 7);
  game.automatic = true;
  game.clientTimeoutMs = 1000;
  std::vector<session::Record> records;
  for (uint32_t now = 0; game.HandsEnded() < 1 && now < 10'000'000; now += 100) {
    game.Advance(now);
    for (session::Record& r : game.TakeOutbox()) {
      session::WriteTag(r, {0x5A, 0xA5});
      records.push_back(r);
    }
  }
  return records;
}

// The client on fakes with its table laid out, seated at the own seat.
struct Table : app::testing::ClientOnFakes {
  Table() : ClientOnFakes((std::filesystem::temp_directory_path() / "bench_hand").string()) {
    app::ShowTable(client, 1280, 1024);
    client.sounds.InitSoundFiles(client.programFolder);
    socket.state = platform::Socket::kConnected;
    client.cards.custom[0].seat = kOwnSeat;
    client.session.isOnline = true;
    clock.onPump = [] { QCoreApplication::processEvents(); };
  }
  void Dispatch(session::Record r) {
    ClientOnFakes::Dispatch(r);
    QCoreApplication::processEvents();
  }
  // Once through, so that what loads on first use (the picture plug-in, fonts) is loaded.
  void ReplayUntimed(const std::vector<session::Record>& records) {
    client.hand.handDealt = false;  // a new hand takes its deal
    for (const session::Record& r : records) Dispatch(r);
  }
};

void BM_HandRecords(benchmark::State& state) {
  bench::OffscreenApp("bench_hand");
  const std::vector<session::Record> hand = RecordedHand();
  Table table;
  table.ReplayUntimed(hand);
  std::vector<double> times, cpu;
  for (auto _ : state) {
    table.client.hand.handDealt = false;  // each replay is a new hand
    for (const session::Record& r : hand) {
      const Clock::time_point start = Clock::now();
      const double cpuStart = CpuMicros();
      table.Dispatch(r);
      times.push_back(Micros(Clock::now() - start));
      cpu.push_back(CpuMicros() - cpuStart);
    }
  }
  state.counters["records"] = static_cast<double>(hand.size());
  state.counters["median_us"] = Median(times);
  state.counters["median_cpu_us"] = Median(cpu);
  state.counters["worst_us"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_HandRecords)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each 20 ms of the deal animation: the moving-card timer's tick and the window's paint, timed
// over two pumps of 10 ms.
void BM_DealAnimationStep(benchmark::State& state) {
  bench::OffscreenApp("bench_hand");
  const std::vector<session::Record> hand = RecordedHand();
  Table table;
  table.ReplayUntimed({hand.front()});
  std::vector<double> steps, cpu;
  Clock::time_point last;
  double lastCpu = 0;
  int pumps = 0;
  // From one tick of the moving-card timer to the next, with the paints between them; the
  // first pump of a deal follows the table's reset, which is no step of the animation.
  table.clock.onPump = [&] {
    QCoreApplication::processEvents();
    const Clock::time_point now = Clock::now();
    const double nowCpu = CpuMicros();
    if (++pumps % 2 == 1) {
      if (pumps > 1) {
        steps.push_back(Micros(now - last));
        cpu.push_back(nowCpu - lastCpu);
      }
      last = now;
      lastCpu = nowCpu;
    }
  };
  for (auto _ : state) {
    table.client.hand.handDealt = false;
    pumps = 0;
    table.Dispatch(hand.front());
  }
  state.counters["steps"] = static_cast<double>(steps.size()) / state.iterations();
  state.counters["median_step_us"] = Median(steps);
  state.counters["worst_step_us"] = *std::max_element(steps.begin(), steps.end());
  state.counters["worst_step_cpu_us"] = *std::max_element(cpu.begin(), cpu.end());
}
BENCHMARK(BM_DealAnimationStep)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
