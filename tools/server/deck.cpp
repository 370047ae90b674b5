/*
 * Builds the ordered double deck, shuffles it and splits it into four hands, with chosen cards
 * placed in one seat first.
 */
#include "tools/server/deck.h"

#include <algorithm>

namespace server {

std::vector<CardCode> NewDeck() {
  std::vector<CardCode> deck;
  for (int pack = 0; pack < 2; ++pack) {
    for (int suit :
         {cards::kSuitDiamonds, cards::kSuitClubs, cards::kSuitHearts, cards::kSuitSpades}) {
      for (int rank = 2; rank <= 14; ++rank) {
        // The id is the deck's size before the push: the first pack takes 0 to 53 with its jokers,
        // and the second starts at 54.
        deck.push_back(cards::MakeCard(rank, suit, pack, static_cast<int>(deck.size())));
      }
    }
    deck.push_back(cards::MakeCard(cards::kRankSmallJoker, 0, pack, static_cast<int>(deck.size())));
    deck.push_back(cards::MakeCard(cards::kRankBigJoker, 0, pack, static_cast<int>(deck.size())));
  }
  return deck;
}

void Shuffle(std::vector<CardCode>& cards, std::mt19937& rng) {
  for (size_t i = cards.size(); i > 1; --i) std::swap(cards[i - 1], cards[rng() % i]);
}

bool DealHands(std::mt19937& rng, int fixedSeat, const std::vector<CardCode>& fixed, Hands& out) {
  if (fixed.size() > cards::kHandSize) return false;
  std::vector<CardCode> deck = NewDeck();
  Shuffle(deck, rng);
  for (auto& hand : out) hand.clear();
  // Each wanted card is erased from the deck once placed, so it cannot be dealt twice. A failure
  // here leaves the hands partly filled.
  for (CardCode want : fixed) {
    auto it = std::find_if(deck.begin(), deck.end(), [&](CardCode c) {
      return cards::CardRank(c) == cards::CardRank(want) &&
             cards::CardSuit(c) == cards::CardSuit(want);
    });
    if (it == deck.end()) return false;
    out[fixedSeat].push_back(*it);
    deck.erase(it);
  }
  // With 5 fixed cards 103 remain, and the seats need 22 + 3 × 27 = 103, so the deck runs out
  // exactly.
  size_t next = 0;
  for (int seat = 0; seat < 4; ++seat) {
    while (out[seat].size() < cards::kHandSize) out[seat].push_back(deck[next++]);
  }
  return true;
}

}  // namespace server
