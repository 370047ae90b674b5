#pragma once
// Plays and their checks on the server's side, and the simple bots that fill the other seats.
#include <vector>

#include "cards/card_code.h"

namespace server {

using cards::CardCode;
using cards::PlayType;

// A play in the order GetCardType puts it, with what it returned; type 0: no legal set, and a
// play with no cards is a pass.
struct Play {
  PlayType type = cards::kNotASet;
  int16_t value = 0;
  std::vector<CardCode> cards;
  CardCode substitutes[2] = {};
};

// The play to beat; type 0 and no cards: a free lead.
struct TablePlay {
  PlayType type = cards::kNotASet;
  std::vector<CardCode> cards;  // as they were played
  int seat = -1;                // who played it
};

// Recognises the cards at the level, the table's type deciding the one ambiguous selection.
Play Recognise(std::vector<CardCode> cards, int level, PlayType tableType);
// A recognised play beats the table, or the table is a free lead.
bool Beats(const Play& play, const TablePlay& table, int level);
bool IsBomb(PlayType type);

// The bot's move: on a free lead the cheapest group that is no bomb (else the first); against
// an opponent the cheapest hint that is no bomb, a bomb only when `pressed` (the opponent is low
// on cards) or the table holds a bomb; it never beats its partner. Always legal; an empty play
// is a pass, never on a free lead.
Play BotPlay(const std::vector<CardCode>& hand, int level, const TablePlay& table,
             bool partnerHolds, bool pressed);

// The bot's tribute card: paying, the first card the tribute rule allows; returning, the
// weakest card of 10 or lower that is no level card, else the weakest card that is not wild.
CardCode BotTributeCard(const std::vector<CardCode>& hand, int level, bool paying);

}  // namespace server
