// Hint builds over 10,000 fixed random 27-card hands that hold both wild cards: the lead
// search and the follow searches against seven plays. Each build is timed on its own; the
// counters give the median, the 99.9th percentile and the worst hand in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <vector>

#include "cards/hints.h"
#include "cards/notation.h"

namespace cards {
namespace {

struct Hand {
  int16_t level;
  std::array<CardCode, kHandSize> cards;
};

std::vector<Hand> MakeHands() {
  std::mt19937 rng(4242);
  std::vector<Hand> hands;
  for (int i = 0; i < 10000; ++i) {
    int level = 2 + static_cast<int>(rng() % 13);
    std::vector<CardCode> deck;
    for (int pack = 0; pack < 2; ++pack) {
      for (int rank = 2; rank <= 14; ++rank) {
        for (int suit : {kSuitDiamonds, kSuitClubs, kSuitHearts, kSuitSpades}) {
          CardCode c = MakeCard(rank, suit, 0, static_cast<int>(deck.size()));
          if (!IsWild(c, level)) deck.push_back(c);
        }
      }
      deck.push_back(MakeCard(kRankSmallJoker, 0, 0, static_cast<int>(deck.size())));
      deck.push_back(MakeCard(kRankBigJoker, 0, 0, static_cast<int>(deck.size())));
    }
    std::shuffle(deck.begin(), deck.end(), rng);
    deck[0] = MakeCard(level, kSuitHearts, 0, 200);
    deck[1] = MakeCard(level, kSuitHearts, 0, 201);
    std::shuffle(deck.begin(), deck.begin() + kHandSize, rng);
    Hand h{static_cast<int16_t>(level), {}};
    std::copy(deck.begin(), deck.begin() + kHandSize, h.cards.begin());
    hands.push_back(h);
  }
  return hands;
}

struct Table {
  PlayType type;
  std::vector<CardCode> cards;
};

Table MakeTable(PlayType type, const char* text) {
  Table t{type, {}};
  for (CardCode c : Cards(text)) t.cards.push_back(ShortCard(c));
  return t;
}

void Build(State& s, const Table* table) {
  ClearHints(s);
  if (table == nullptr) {
    PromptLead(s);
  } else {
    PromptFollow(s, table->type, static_cast<int>(table->cards.size()), table->cards);
  }
  benchmark::DoNotOptimize(s.hintList);
}

// Times each hand on its own; kind -1 is the lead search, 0..6 a follow, 7 all eight builds.
void BM_HintBuild(benchmark::State& state) {
  static const std::vector<Hand> hands = MakeHands();
  static const std::vector<Table> tables = {
      MakeTable(kSingle, "7s"),
      MakeTable(kPair, "7s 7c"),
      MakeTable(kTripleWithPair, "7s 7c 7d 4s 4c"),
      MakeTable(kStraight, "5s 6c 7d 8s 9c"),
      MakeTable(kThreePairs, "5s 5c 6s 6c 7s 7c"),
      MakeTable(kBomb5, "8s 8c 8d 8s 8c"),
      MakeTable(kStraightFlush, "5s 6s 7s 8s 9s"),
  };
  const int kind = static_cast<int>(state.range(0));
  // One state, as in the client: each hand is dealt into it before its build is timed.
  State s;
  s.custom[0].sum = kHandSize;
  // Per hand the fastest of the repetitions, so that a build the system interrupted does not
  // pass for a slow hand.
  std::vector<double> micros(hands.size(), 1e9);
  size_t rows = 0, builds = 0;
  for (auto _ : state) {
    for (size_t h = 0; h < hands.size(); ++h) {
      s.LevelCards[0] = hands[h].level;
      for (int k = 0; k < kHandSize; ++k) {
        s.custom[0].cards[k] = {hands[h].cards[k], static_cast<int16_t>(k)};
      }
      auto start = std::chrono::steady_clock::now();
      if (kind < 0 || kind == 7) Build(s, nullptr);
      for (int t = 0; t < 7; ++t) {
        if (kind == 7 || kind == t) Build(s, &tables[t]);
      }
      auto end = std::chrono::steady_clock::now();
      micros[h] =
          std::min(micros[h], std::chrono::duration<double, std::micro>(end - start).count());
      rows += s.hintCount;
      ++builds;
    }
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p999_us"] = micros[micros.size() * 999 / 1000];
  state.counters["worst_us"] = micros.back();
  state.counters["rows_last_build"] = static_cast<double>(rows) / builds;
  state.SetItemsProcessed(static_cast<int64_t>(builds));
}
BENCHMARK(BM_HintBuild)
    ->ArgName("kind")
    ->Arg(-1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cards
