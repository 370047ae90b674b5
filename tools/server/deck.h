#pragma once
// The two packs, the seeded shuffle and the deal of the test server.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "cards/card_code.h"

namespace server {

using cards::CardCode;
using Hands = std::array<std::vector<CardCode>, 4>;  // by seat index (the seat bit's BitIndex)

constexpr int kDeckSize = 108;

// The 108 cards in pack order: each pack's diamonds, clubs, hearts and spades from 2 to A, then
// its small and big joker. Byte 2 is the pack (0 or 1), byte 3 the card's id 0..107.
std::vector<CardCode> NewDeck();

// Fisher-Yates over the generator's own numbers, so one seed gives one order on every system.
void Shuffle(std::vector<CardCode>& cards, std::mt19937& rng);

// Shuffles a fresh deck and deals 27 cards a seat. The seat `fixedSeat` gets the cards of
// `fixed` first (matched by rank and suit, each to an unused copy of the deck) and the rest
// from the shuffle. False when `fixed` holds more than 27 cards or more copies of a card than
// the two packs have.
bool DealHands(std::mt19937& rng, int fixedSeat, const std::vector<CardCode>& fixed, Hands& out);

}  // namespace server
