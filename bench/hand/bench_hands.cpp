// Whole hands, one an iteration: the whole client, its table offscreen, logged in on a fake
// socket against the test server's game with its three bots, on the fake clock. Each hand runs
// from its deal through the tribute the last hand asks, plays, results and the ready countdown to
// the next deal; the client's own turns play themselves after a second, its tribute card goes
// when the tribute clock runs out. As many hands are played as --benchmark_min_time asks (5 s
// plays about fifty). Reported: the time per hand (median and worst, wall and CPU), and how much
// the resident memory and the heap in use grow from the fifth hand to the last (nothing may be
// kept per hand); from the third hand on, the client has paid a tribute.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/bench_timing.h"
#include "table/controls.h"
#include "tests/app/game_table.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int64_t kMemoryFrom = 5;
constexpr int64_t kTributeBy = 3;  // the fewest hands with a tribute of the client's

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The heap's bytes in use, in kilobytes: what the client keeps, without what the allocator and
// the libraries hold back.
double HeapInUseKb() { return static_cast<double>(mallinfo2().uordblks) / 1024; }

// Resident memory in kilobytes, from /proc.
double ResidentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

std::string DataFolder() {
  const std::string folder = (std::filesystem::temp_directory_path() / "bench_hands").string();
  std::filesystem::remove_all(folder);
  return folder;
}

void BM_WholeHands(benchmark::State& state) {
  bench::OffscreenApp("bench_hands");
  const int64_t hands = static_cast<int64_t>(state.max_iterations);
  const int64_t memoryFrom = std::min(kMemoryFrom, hands);
  app::testing::GameTable table(DataFolder());  // before the timed loop
  table.NewGame(11);
  // Own turns play themselves after 1 s.
  if (!table.SitDown()) {
    state.SkipWithError("the client did not sit down");
    return;
  }
  table::Writable(*table.client.mainForm).autoTurn = true;
  std::vector<double> wall, cpu;
  double rssFrom = 0, rssTo = 0, heapFrom = 0, heapTo = 0;
  int hand = 0;
  for (auto _ : state) {
    ++hand;
    const Clock::time_point start = Clock::now();
    const double cpuStart = CpuMs();
    if (!table.PlayUntil(hand, 3'000'000)) {
      state.SkipWithError("a hand did not end");
      return;
    }
    wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    cpu.push_back(CpuMs() - cpuStart);
    if (hand == memoryFrom) {
      rssFrom = ResidentKb();
      heapFrom = HeapInUseKb();
    }
  }
  rssTo = ResidentKb();
  heapTo = HeapInUseKb();
  if (!table.faults.empty()) {
    state.SkipWithError("the game refused a record or timed the client out");
    return;
  }
  if (hands >= kTributeBy && table.tributeCards == 0) {
    state.SkipWithError("no tribute of the client's ran");
    return;
  }
  state.counters["hands"] = static_cast<double>(hands);
  state.counters["tribute_cards"] = table.tributeCards;
  state.counters["median_ms"] = bench::Median(wall);
  state.counters["worst_ms"] = *std::max_element(wall.begin(), wall.end());
  state.counters["median_cpu_ms"] = bench::Median(cpu);
  state.counters["rss_kb_from"] = rssFrom;
  state.counters["rss_growth_kb"] = rssTo - rssFrom;
  state.counters["heap_growth_kb"] = heapTo - heapFrom;
}
BENCHMARK(BM_WholeHands)->Unit(benchmark::kMillisecond);

}  // namespace
