// GetCardType averaged over a fixed set of random selections of 1 to 10 cards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "cards/card_type.h"

namespace cards {
namespace {

struct Selection {
  int level;
  int n;
  std::array<CardCode, 10> cards;
};

// 10,000 selections from the two packs, fixed seed; about half hold one or both wild cards.
std::vector<Selection> MakeSelections() {
  std::mt19937 rng(12345);
  std::vector<Selection> out;
  for (int i = 0; i < 10000; ++i) {
    Selection s{};
    s.level = 2 + static_cast<int>(rng() % 13);
    s.n = 1 + static_cast<int>(rng() % 10);
    std::vector<CardCode> deck;
    for (int pack = 0; pack < 2; ++pack) {
      for (int rank = 2; rank <= 14; ++rank) {
        for (int suit : {kSuitDiamonds, kSuitClubs, kSuitHearts, kSuitSpades}) {
          if (!IsWild(MakeCard(rank, suit), s.level)) deck.push_back(MakeCard(rank, suit, pack));
        }
      }
      deck.push_back(MakeCard(kRankSmallJoker, 0, pack));
      deck.push_back(MakeCard(kRankBigJoker, 0, pack));
    }
    std::shuffle(deck.begin(), deck.end(), rng);
    int wilds = std::min(s.n, static_cast<int>(rng() % 4 == 0 ? 2 : rng() % 2));
    for (int j = 0; j < s.n; ++j) {
      s.cards[j] = j < wilds ? MakeCard(s.level, kSuitHearts, j) : deck[j];
    }
    std::shuffle(s.cards.begin(), s.cards.begin() + s.n, rng);
    out.push_back(s);
  }
  return out;
}

void BM_GetCardType(benchmark::State& state) {
  const std::vector<Selection> selections = MakeSelections();
  size_t i = 0;
  for (auto _ : state) {
    const Selection& s = selections[i];
    std::array<CardCode, 10> cards = s.cards;
    int16_t value = 0, wilds = 0;
    CardCode subs[2] = {0, 0};
    PlayType type = GetCardType(value, s.n, cards.data(), wilds, subs, s.level, 0);
    benchmark::DoNotOptimize(type);
    benchmark::DoNotOptimize(cards);
    if (++i == selections.size()) i = 0;
  }
}
BENCHMARK(BM_GetCardType);

}  // namespace
}  // namespace cards
