// A player-info record through the whole client's dispatcher into the seat panels of the table
// window (offscreen), on fakes; the median time per record over repeated runs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_timing.h"
#include "dispatch/records.h"
#include "tests/support/test_client.h"

namespace {

constexpr uint8_t kOwnSeat = 4;

session::Record Player(uint8_t seat, int n) {
  dispatch::PlayerInfo info;
  info.receiverSeat = kOwnSeat;
  info.describedSeat = seat;
  info.ready = n % 2 == 0;
  info.wealthMultiple = 1 + n % 3;
  info.detail.username = "玩家" + std::to_string(n);
  info.detail.avatarCode = (n % 2 ? "w" : "m") + std::to_string(1 + n % 10);
  info.detail.gold = 1000 + 25000.0 * (n % 4);
  info.detail.uid = "bot" + std::to_string(n % 4);
  info.detail.nameTag = "状元";
  info.detail.levelName = "高手";
  info.detail.vip = static_cast<int16_t>(n % 7);
  return dispatch::WritePlayerInfo(info);
}

void BM_PlayerInfoIntoTheSeatPanels(benchmark::State& state) {
  bench::OffscreenApp("bench_dispatch");
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_dispatch";
  std::filesystem::create_directories(folder);
  app::testing::ClientFakes fakes;
  app::Client client(app::testing::OnFakes(fakes, {.dataDir = folder.string()}));
  app::testing::OnTestScreen(client);
  // The local hall folder, with its goods catalogue.
  std::string line = "player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$0$0$1$" +
                     std::string(LUODUI_HALL_DIR) + "$";
  char program[] = "bench";
  char* argv[] = {program, line.data(), nullptr};
  if (!client.Start(2, argv)) {
    state.SkipWithError("the client did not start");
    return;
  }
  fakes.clock.Advance(300);
  session::Record reply = dispatch::WriteLoginReply({15, 1, ""});
  client.dispatcher->JieMa_Ctrl(reply);

  // Records for every seat, prepared before the timing.
  static constexpr uint8_t kSeats[] = {kOwnSeat, 8, 1, 2};
  std::vector<session::Record> records;
  for (int n = 0; n < 64; ++n) records.push_back(Player(kSeats[n % 4], n));
  size_t next = 0;
  for (auto _ : state) {
    client.dispatcher->JieMa_Ctrl(records[next]);
    next = (next + 1) % records.size();
  }
  benchmark::DoNotOptimize(client.dispatch.SeatedCount);
}
BENCHMARK(BM_PlayerInfoIntoTheSeatPanels)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
