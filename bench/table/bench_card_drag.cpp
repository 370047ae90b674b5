// A drag of six raised cards across a dealt hand of 27 on the offscreen table window, the mouse
// entering at the window as the window system delivers it: the time of each mouse move with the
// paint it causes (median, 99th percentile and worst). Each drag sweeps the floating picture to the row's left
// end, on past its right end and back to the middle, 3 pixels a move, and drops it there.
#include <benchmark/benchmark.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "bench/bench_timing.h"
#include "cards/notation.h"
#include "table/controls.h"
#include "table/own_hand.h"
#include "tests/app/client_fixture.h"
#include "tests/platform/forms_test_util.h"
#include "tests/support/game_steps.h"

namespace {

constexpr std::string_view kHand =
    "BJ SJ Ah Ad Kc Ks Qd Jh Jc Ts 9h 9d 8s 7c 7d 6h 5s 5c 4d 4h 3s 3c 3d 2s 2d 2c Kd";
constexpr int kFirst = 10, kGroup = 6;  // the raised slots 10 to 15
constexpr int kStep = 3;                // pixels a move

// The client on fakes with its table laid out, seated, with a hand dealt.
struct Table : app::testing::ClientOnFakes {
  Table() : ClientOnFakes((std::filesystem::temp_directory_path() / "bench_card_drag").string()) {
    app::ShowTable(client, 1280, 1024);
    client.sounds.InitSoundFiles(client.programFolder);
    socket.state = platform::Socket::kConnected;
    client.cards.custom[0].seat = app::testing::kOwnSeat;
    client.session.isOnline = true;
    clock.onPump = [] { QCoreApplication::processEvents(); };
    client.cards.LevelCards[0] = 2;
    client.game->ResetTableForNewHand();
    const std::vector<cards::CardCode> dealt = cards::Cards(kHand);
    hand_test::CardsOnTableOf(client).ReceiveDealtCards(static_cast<int>(dealt.size()), dealt);
    client.hand.InGame = true;  // the hand on, as at the deal's end
    QCoreApplication::processEvents();
  }
  int Card(int slot) const { return client.cards.custom[0].cards[slot].ind; }
  table::OwnHand Hand() { return table::OwnHand(*client.mainForm); }
  QWindow* Window() { return forms_test::WindowOf(*client.mainForm); }
};

void BM_DragOfSixCardsAcrossTheHand(benchmark::State& state) {
  bench::OffscreenApp("bench_card_drag");
  Table table;
  const int overlap = static_cast<int>(table.client.table.cardOverlap);
  std::vector<double> moves, cpu;
  for (auto _ : state) {
    for (int slot = kFirst; slot < kFirst + kGroup; ++slot)
      table.Hand().Raise(table.Card(slot), table.client.table.cardTop);
    table::Writable(*table.client.mainForm).raisedCount = kGroup;
    const QPoint start = table.Hand().WindowPoint(table.Card(kFirst), overlap / 2, 30);
    const int left = start.x() - 300, right = start.x() + 450;
    std::vector<int> path;
    for (int x = start.x(); x > left; x -= kStep) path.push_back(x);
    for (int x = left; x < right; x += kStep) path.push_back(x);
    for (int x = right; x > start.x(); x -= kStep) path.push_back(x);

    QTest::mousePress(table.Window(), Qt::LeftButton, {}, start);
    bool floated = false;
    for (int x : path) {
      const auto t0 = bench::WallClock::now();
      const double c0 = bench::CpuMicros();
      QTest::mouseMove(table.Window(), QPoint(x, start.y() + 2));
      QCoreApplication::processEvents();
      moves.push_back(bench::Micros(bench::WallClock::now() - t0));
      cpu.push_back(bench::CpuMicros() - c0);
      floated |= table.Hand().DragShown();
    }
    QTest::mouseRelease(table.Window(), Qt::LeftButton, {}, QPoint(start.x(), start.y() + 2));
    QCoreApplication::processEvents();
    if (!floated || table.Hand().DragShown())
      state.SkipWithError("no drag, or one that did not end");
  }
  state.counters["moves_per_drag"] = static_cast<double>(moves.size()) / state.iterations();
  state.counters["median_us"] = bench::Median(moves);
  state.counters["median_cpu_us"] = bench::Median(cpu);
  // A paint that the window system asks for during a move shares its lines out to Qt's
  // thread pool: on a busy machine the wait for those threads makes the rare worst moves.
  state.counters["p99_us"] = bench::Quantile(moves, 0.99);
  state.counters["worst_us"] = *std::max_element(moves.begin(), moves.end());
  state.counters["worst_cpu_us"] = *std::max_element(cpu.begin(), cpu.end());
}
BENCHMARK(BM_DragOfSixCardsAcrossTheHand)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
