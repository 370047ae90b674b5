#pragma once
// Compact card notation for tests, tools and logs: "7d 7c Th Qs Ah 2c SJ BJ W".
// Ranks 2-9, T (or 10), J, Q, K, A; suits d c h s; SJ and BJ the jokers; W the heart of the level.
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_code.h"

namespace cards {

// Parses space-separated cards; ids run 1, 2, ... in order so equal cards stay distinct.
// Returns false (and leaves out) on an unknown token.
bool ParseCards(std::string_view text, std::vector<CardCode>& out, int level = 2);
std::vector<CardCode> Cards(std::string_view text, int level = 2);  // aborts on a bad token

// One card as "Th", "SJ", "BJ"; ignores flag and id.
std::string CardName(CardCode c);
std::string CardNames(const CardCode* cards, int n);

}  // namespace cards
