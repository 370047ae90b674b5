// Fifty whole hands: the whole client, its table offscreen, logged in on a fake socket against
// the test server's game with its three bots, on the fake clock. Each hand runs from its deal
// through plays, results and the ready countdown to the next deal; the client's own turns play
// themselves after a second. Reported: the time per hand (median and worst, wall and CPU), and
// how much the resident memory and the heap in use grow from the fifth hand to the fiftieth
// (nothing may be kept per hand).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/client.h"
#include "dispatch/records.h"
#include "session/records.h"
#include "tools/server/game.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint8_t kOwnSeat = 4;
constexpr int kHands = 50;
constexpr int kMemoryFrom = 5;
constexpr session::SessionTagBytes kTag = {0x5A, 0xA5};

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_hands";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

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

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

session::Record Tagged(session::Record r) {
  session::WriteTag(r, kTag);
  return r;
}

// The client at the own seat and the game, joined through the fake socket: what the client
// sends goes to the game, what the game writes comes back, whenever the clock moves or a wait
// of the client lets events run.
struct Table {
  Table() : client(Options()) {
    client.tableCalls->screenSize = [] { return QSize(1280, 1024); };
    game.automatic = true;
    game.tribute = false;  // the client gives no tribute card yet
    clock.onPump = [this] {
      QCoreApplication::processEvents();
      Exchange();
    };
  }
  ~Table() { clock.onPump = nullptr; }

  app::ClientOptions Options() {
    const std::string data = "/tmp/bench_hands";
    std::filesystem::remove_all(data);
    app::ClientOptions o;
    o.clock = &clock;
    o.socket = &socket;
    o.hallLink = &hall;
    o.shell = &shell;
    o.http = &http;
    o.sound = &sound;
    o.dataDir = data;
    o.programFolder = "/prog";
    return o;
  }

  // Starts from the hall's command line, answers the login and seats the four players.
  bool SitDown() {
    // The start-up reads the goods catalogue of site 1 from the local hall folder.
    std::string line =
        std::string("player1$k3y$127.0.0.1$5000$北京$0$$0$$$1$测试大厅$摞对$0$0$1$") +
        LUODUI_HALL_DIR + "$";
    char program[] = "luodui";
    char* argv[] = {program, line.data(), nullptr};
    if (!client.Start(2, argv)) return false;
    clock.Advance(300);
    socket.sent.clear();
    socket.Deliver(Tagged(dispatch::WriteLoginReply({15, 1, ""})));
    const uint8_t seats[] = {kOwnSeat, 8, 1, 2};
    const char* names[] = {"player1", "bot1", "bot2", "bot3"};
    for (int i = 0; i < 4; ++i) {
      dispatch::PlayerInfo info;
      info.receiverSeat = kOwnSeat;
      info.describedSeat = seats[i];
      info.detail.username = names[i];
      info.detail.avatarCode = "m1";
      info.detail.gold = 1000;
      info.detail.uid = names[i];
      socket.Deliver(Tagged(dispatch::WritePlayerInfo(info)));
    }
    clock.Advance(1000);
    client.table.autoTurn = true;  // own turns play themselves after a second
    return client.session.LoggedIn;
  }

  void Exchange() {
    const uint32_t now = clock.TickMs();
    for (; taken + session::kRecordSize <= socket.sent.size(); taken += session::kRecordSize) {
      session::Record r;
      std::copy_n(socket.sent.begin() + static_cast<long>(taken), session::kRecordSize, r.begin());
      game.OnClientRecord(r, now);
    }
    game.Advance(now);
    for (const session::Record& r : game.TakeOutbox()) socket.Deliver(Tagged(r));
    // The fakes' own logs are dropped, so that only the client's memory is measured.
    socket.sent.erase(socket.sent.begin(), socket.sent.begin() + static_cast<long>(taken));
    taken = 0;
    socket.sendSizes.clear();
    sound.calls.clear();
    hall.calls.clear();
    game.TakeLog();
  }

  // Runs the fake clock until the client has shown `hand` results; false when it never does.
  bool PlayUntil(int hand) {
    const uint32_t start = clock.TickMs();
    while (client.hand.handNo < hand) {
      if (clock.TickMs() - start > 3'000'000) return false;
      clock.Advance(10);
      Exchange();
    }
    return true;
  }

  platform::FakeClock clock;
  platform::FakeSocket socket;
  platform::FakeHallLink hall;
  session::RecordingShell shell;
  platform::FakeHttp http;
  platform::FakeSound sound;
  app::Client client;
  server::Game game{kOwnSeat, 11};
  size_t taken = 0;
};

void BM_FiftyHands(benchmark::State& state) {
  App();
  for (auto _ : state) {
    Table table;
    if (!table.SitDown()) {
      state.SkipWithError("the client did not sit down");
      return;
    }
    std::vector<double> wall, cpu;
    double rssFrom = 0, rssTo = 0, heapFrom = 0, heapTo = 0;
    for (int hand = 1; hand <= kHands; ++hand) {
      const Clock::time_point start = Clock::now();
      const double cpuStart = CpuMs();
      if (!table.PlayUntil(hand)) {
        state.SkipWithError("a hand did not end");
        return;
      }
      wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      cpu.push_back(CpuMs() - cpuStart);
      if (hand == kMemoryFrom) {
        rssFrom = ResidentKb();
        heapFrom = HeapInUseKb();
      }
      if (hand == kHands) {
        rssTo = ResidentKb();
        heapTo = HeapInUseKb();
      }
    }
    state.counters["hands"] = kHands;
    state.counters["median_ms"] = Median(wall);
    state.counters["worst_ms"] = *std::max_element(wall.begin(), wall.end());
    state.counters["median_cpu_ms"] = Median(cpu);
    state.counters["rss_kb_hand5"] = rssFrom;
    state.counters["rss_growth_kb"] = rssTo - rssFrom;
    state.counters["heap_growth_kb"] = heapTo - heapFrom;
  }
}
BENCHMARK(BM_FiftyHands)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
