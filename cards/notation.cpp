#include "cards/notation.h"

#include <cstdlib>

namespace cards {
namespace {

int RankOf(std::string_view r) {
  static constexpr std::string_view kRanks = "23456789TJQKA";
  if (r == "10") return 10;
  if (r.size() != 1) return 0;
  auto p = kRanks.find(r[0]);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 2;
}

int SuitOf(char s) {
  switch (s) {
    case 'd': return kSuitDiamonds;
    case 'c': return kSuitClubs;
    case 'h': return kSuitHearts;
    case 's': return kSuitSpades;
  }
  return 0;
}

}  // namespace

bool ParseCards(std::string_view text, std::vector<CardCode>& out, int level) {
  bool ok = true;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    if (j == i) break;
    std::string_view tok = text.substr(i, j - i);
    i = j;
    int id = static_cast<int>(out.size()) + 1;
    if (tok == "SJ") {
      out.push_back(MakeCard(kRankSmallJoker, 0, 0, id));
    } else if (tok == "BJ") {
      out.push_back(MakeCard(kRankBigJoker, 0, 0, id));
    } else if (tok == "W") {
      out.push_back(MakeCard(level, kSuitHearts, 0, id));
    } else {
      int rank = RankOf(tok.substr(0, tok.size() - 1));
      int suit = SuitOf(tok.back());
      if (rank == 0 || suit == 0) {
        ok = false;
        continue;
      }
      out.push_back(MakeCard(rank, suit, 0, id));
    }
  }
  return ok;
}

std::vector<CardCode> Cards(std::string_view text, int level) {
  std::vector<CardCode> v;
  if (!ParseCards(text, v, level)) std::abort();
  return v;
}

std::string CardName(CardCode c) {
  int r = CardRank(c);
  if (r == kRankSmallJoker) return "SJ";
  if (r == kRankBigJoker) return "BJ";
  std::string s;
  s += (r >= 2 && r <= 14) ? "23456789TJQKA"[r - 2] : '?';
  switch (CardSuit(c)) {
    case kSuitDiamonds: s += 'd'; break;
    case kSuitClubs: s += 'c'; break;
    case kSuitHearts: s += 'h'; break;
    case kSuitSpades: s += 's'; break;
    default: s += '?';
  }
  return s;
}

std::string CardNames(const CardCode* cards, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i) s += ' ';
    s += CardName(cards[i]);
  }
  return s;
}

}  // namespace cards
